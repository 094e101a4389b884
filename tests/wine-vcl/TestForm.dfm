object TestForm: TTestForm
  Left = 120
  Top = 90
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Form Test Window'
  ClientHeight = 300
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  OnKeyDown = FormKeyDown
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Heading: TLabel
    Left = 10
    Top = 6
    Width = 200
    Height = 20
    Alignment = taCenter
    AutoSize = False
    Caption = 'Heading'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clNavy
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 10
    Top = 32
    Width = 180
    Height = 21
    TabOrder = 0
    Text = 'Edit text'
  end
  object Memo1: TMemo
    Left = 10
    Top = 60
    Width = 180
    Height = 80
    Lines.Strings = (
      'first'
      'second')
    ScrollBars = ssVertical
    TabOrder = 2
    WantTabs = True
  end
  object Button1: TButton
    Left = 200
    Top = 32
    Width = 90
    Height = 25
    Hint = 'Press it'
    Caption = 'Press'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 1
    OnClick = Button1Click
  end
  object ExitButton: TButton
    Left = 200
    Top = 64
    Width = 90
    Height = 25
    Caption = 'E&xit'
    TabOrder = 3
    TabStop = False
    OnClick = ExitButtonClick
  end
  object CheckBox1: TCheckBox
    Left = 200
    Top = 96
    Width = 120
    Height = 17
    Caption = 'Check me'
    Checked = True
    TabOrder = 4
  end
  object ListBox1: TListBox
    Left = 10
    Top = 150
    Width = 180
    Height = 60
    ItemHeight = 13
    Items.Strings = (
      'one'
      'two')
    TabOrder = 5
  end
  object ListView1: TListView
    Left = 200
    Top = 150
    Width = 190
    Height = 80
    Columns = <
      item
        Width = 0
      end
      item
        Alignment = taCenter
        Caption = 'Key'
        Width = 100
      end
      item
        Alignment = taCenter
        Caption = 'Alt'
        Width = 52
      end>
    ViewStyle = vsReport
    TabOrder = 6
  end
  object Panel1: TPanel
    Left = 10
    Top = 240
    Width = 120
    Height = 50
    Caption = 'Panel'
    Color = clRed
    TabOrder = 7
  end
end
