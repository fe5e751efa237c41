#include <QCheckBox>
#include <array>

#include "app/frmd2fe.h"
#include "app/game_frame/demo_prompts.h"
#include "app/game_frame/option_switches.h"
#include "app/wiring.h"

namespace {
struct OptionBox {
    QCheckBox* frmd2fe::*box;
    void (*click)(frmd2fe&);
};

constexpr std::array<OptionBox, 10> kOptionBoxes = {{
    {&frmd2fe::chkfast, chkfast_Click},
    {&frmd2fe::chknomonsters, chknomonsters_Click},
    {&frmd2fe::chkrespawn, chkrespawn_Click},
    {&frmd2fe::chksound, chksound_Click},
    {&frmd2fe::chkusecon, chkusecon_Click},
    {&frmd2fe::chkusegrp, chkusegrp_Click},
    {&frmd2fe::chkextraparm, chkextraparm_Click},
    {&frmd2fe::chkload, chkload_Click},
    {&frmd2fe::chkpdemo, chkpdemo_Click},
    {&frmd2fe::chkrdemo, chkrdemo_Click},
}};
}  // namespace

void wireOptionSwitches(frmd2fe& form) {
    // A box acts whenever its state changes, by the user or by code (the launches clear the
    // boxes after a start), and not when code sets the state it already has.
    for (const OptionBox& o : kOptionBoxes)
        QObject::connect(form.*o.box, &QCheckBox::toggled, &form,
                         [&form, click = o.click] { click(form); });
}
