object SecondForm: TSecondForm
  Left = 540
  Top = 90
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Second Test Window'
  ClientHeight = 120
  ClientWidth = 200
  OnClose = FormClose
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 180
    Height = 21
    TabOrder = 0
  end
end
