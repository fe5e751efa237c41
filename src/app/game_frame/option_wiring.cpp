#include <QCheckBox>
#include <array>

#include "app/frmd2fe.h"
#include "app/game_frame/demo_prompts.h"
#include "app/game_frame/game_frame_view.h"
#include "app/game_frame/option_switches.h"
#include "app/wiring.h"

namespace {
struct OptionBox {
    QCheckBox* GameFrameView::*box;
    void (*click)(frmd2fe&);
};

constexpr std::array<OptionBox, 10> kOptionBoxes = {{
    {&GameFrameView::chkfast, [](frmd2fe& f) { chkfast_Click(f.gameFrame, f.state); }},
    {&GameFrameView::chknomonsters, [](frmd2fe& f) { chknomonsters_Click(f.gameFrame, f.state); }},
    {&GameFrameView::chkrespawn, [](frmd2fe& f) { chkrespawn_Click(f.gameFrame, f.state); }},
    {&GameFrameView::chksound, [](frmd2fe& f) { chksound_Click(f.gameFrame, f.state); }},
    {&GameFrameView::chkusecon,
     [](frmd2fe& f) { chkusecon_Click(f.gameFrame, f.state, f.Common); }},
    {&GameFrameView::chkusegrp,
     [](frmd2fe& f) { chkusegrp_Click(f.gameFrame, f.state, f.Common); }},
    {&GameFrameView::chkextraparm,
     [](frmd2fe& f) { chkextraparm_Click(f.gameFrame, f.state, f.host); }},
    {&GameFrameView::chkload, [](frmd2fe& f) { chkload_Click(f.gameFrame, f.state, f.host); }},
    {&GameFrameView::chkpdemo, [](frmd2fe& f) { chkpdemo_Click(f.gameFrame, f.state, f.Common); }},
    {&GameFrameView::chkrdemo, [](frmd2fe& f) { chkrdemo_Click(f.gameFrame, f.state, f.Common); }},
}};
}  // namespace

void wireOptionSwitches(frmd2fe& form) {
    // A box acts whenever its state changes, by the user or by code (the launches clear the
    // boxes after a start), and not when code sets the state it already has.
    for (const OptionBox& o : kOptionBoxes)
        QObject::connect(form.gameFrame.*o.box, &QCheckBox::toggled, &form,
                         [&form, click = o.click] { click(form); });
}
