#include "demo/Unit2.h"

#include "demo/CaptionColour.h"
#include "demo/DemoRandom.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {}

const TClassInfo& TForm2::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TForm2, TForm>("TForm2", [](auto& p) {
    p.DefineField("Memo1", &TForm2::Memo1);
    p.DefineField("Panel1", &TForm2::Panel1);
    p.DefineField("Label1", &TForm2::Label1);
    p.DefineField("Button1", &TForm2::Button1);
    p.DefineField("Panel2", &TForm2::Panel2);
    p.DefineMethod("FormKeyDown", &TForm2::FormKeyDown);
    p.DefineMethod("Button1Click", &TForm2::Button1Click);
  });
  return info;
}

namespace {

// The caption's colour first: setting the panel's colour repaints it.
void Recolour(TPanel* panel, std::uint32_t colour) {
  panel->Font()->SetColor(static_cast<TColor>(CaptionColourOn(colour)));
  panel->SetColor(static_cast<TColor>(colour));
}

}  // namespace

// Key stays as it is, so the key goes on to the focused control. F2 recolours whatever
// modifiers are held; F3 needs Alt, whatever else is held.
void TForm2::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState Shift) {
  if (Key == VK_F2) Recolour(Panel1, DemoRandom.RandomColour());
  if (Key == VK_F3 && Shift.Contains(ssAlt)) Recolour(Panel2, DemoRandom.RandomColour());
}

void TForm2::Button1Click(TObject* /*Sender*/) {
  Memo1->Clear();
  Memo1->SetFocus();
}
