object Form1: TForm1
  Left = 237
  Top = 107
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'TTypomat Demo'
  ClientHeight = 395
  ClientWidth = 420
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnClose = FormClose
  OnShow = FormShow
  PixelsPerInch = 96
  object Edit1: TEdit
    Left = 16
    Top = 56
    Width = 392
    Height = 21
    TabOrder = 0
    Text = '{Hello World~ 5}{F2}{SLEEP 1000}%{F3}'
  end
  object Button1: TButton
    Left = 296
    Top = 103
    Width = 118
    Height = 33
    Hint = 'Send Key Codes'
    Caption = 'Typomat'
    ShowHint = True
    TabOrder = 1
    OnClick = Button1Click
  end
  object ListBox1: TListBox
    Left = 13
    Top = 103
    Width = 276
    Height = 96
    ItemHeight = 13
    TabOrder = 2
  end
  object Button2: TButton
    Left = 295
    Top = 171
    Width = 120
    Height = 29
    Hint = 'Update Window List'
    Caption = 'Refresh Window List'
    ShowHint = True
    TabOrder = 3
    OnClick = Button2Click
  end
  object Label1: TLabel
    Left = 296
    Top = 153
    Width = 120
    Height = 18
    Alignment = taCenter
    AutoSize = False
    Caption = ''
  end
  object Label2: TLabel
    Left = 15
    Top = 83
    Width = 270
    Height = 19
    Alignment = taCenter
    AutoSize = False
    Caption = 'Select Window Which Will Receive Keystrokes'
  end
  object Label3: TLabel
    Left = 14
    Top = 36
    Width = 395
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = 'Keystrokes To Send'
  end
  object Label4: TLabel
    Left = 10
    Top = 7
    Width = 387
    Height = 25
    Alignment = taCenter
    AutoSize = False
    Caption = 'TTypomat Component Demo'
    Font.Color = clNavy
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Button3: TButton
    Left = 309
    Top = 360
    Width = 89
    Height = 27
    Caption = 'E&xit'
    TabOrder = 4
    OnClick = Button3Click
  end
  object Button4: TButton
    Left = 305
    Top = 326
    Width = 94
    Height = 28
    Hint = 'Display Help File'
    Caption = 'Typomat Help'
    ShowHint = True
    TabOrder = 5
    OnClick = Button4Click
  end
  object ListView1: TListView
    Left = 13
    Top = 225
    Width = 276
    Height = 159
    Columns = <
      item
        Alignment = taCenter
        Width = 0
      end
      item
        Alignment = taCenter
        Caption = 'Key'
        Width = 100
      end
      item
        Alignment = taCenter
        Caption = 'Shift'
        Width = 52
      end
      item
        Alignment = taCenter
        Caption = 'Ctrl'
        Width = 52
      end
      item
        Alignment = taCenter
        Caption = 'Alt'
        Width = 52
      end>
    HotTrackStyles = []
    TabOrder = 6
    ViewStyle = vsReport
  end
  object Label5: TLabel
    Left = 14
    Top = 208
    Width = 273
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = 'Data Received By OnKey Event'
  end
  object UseAnsi: TCheckBox
    Left = 293
    Top = 223
    Width = 115
    Height = 18
    Caption = 'Use ANSI'
    TabOrder = 7
  end
  object returnfocus: TCheckBox
    Left = 293
    Top = 246
    Width = 115
    Height = 19
    Caption = 'Return Focus'
    TabOrder = 8
  end
  object keyrate: TCheckBox
    Left = 293
    Top = 269
    Width = 121
    Height = 19
    Caption = 'Use Keyboard Speed'
    TabOrder = 9
  end
  object tracktarget: TCheckBox
    Left = 293
    Top = 292
    Width = 123
    Height = 19
    Caption = 'Track Target Window'
    Checked = True
    TabOrder = 10
  end
  object Typomat1: TTypomat
    OnKey = Typomat1Key
  end
end
