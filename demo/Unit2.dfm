object Form2: TForm2
  Left = 673
  Top = 159
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Typomat Demo Receiver'
  ClientHeight = 343
  ClientWidth = 278
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  OnKeyDown = FormKeyDown
  PixelsPerInch = 96
  object Memo1: TMemo
    Left = 17
    Top = 31
    Width = 252
    Height = 197
    ScrollBars = ssVertical
    TabOrder = 0
    WantTabs = True
  end
  object Panel1: TPanel
    Left = 5
    Top = 273
    Width = 133
    Height = 61
    Caption = 'F2 To Change Colour'
    TabOrder = 1
  end
  object Label1: TLabel
    Left = 16
    Top = 9
    Width = 250
    Height = 13
    Alignment = taCenter
    AutoSize = False
    Caption = 'Text Received'
  end
  object Button1: TButton
    Left = 17
    Top = 234
    Width = 90
    Height = 30
    Caption = 'Clear Text'
    TabOrder = 2
    TabStop = False
    OnClick = Button1Click
  end
  object Panel2: TPanel
    Left = 140
    Top = 273
    Width = 133
    Height = 61
    Caption = 'Alt F3 To Change Colour'
    TabOrder = 3
  end
end
