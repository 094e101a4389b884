object BrokenForm: TBrokenForm
  Caption = 'Broken Test Window'
  ClientHeight = 120
  ClientWidth = 200
  object Edit1: TEdit
    Left = 8
    Top = 8
    Txet = 'misspelt'
  end
end
