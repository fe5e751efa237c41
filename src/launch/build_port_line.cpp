/*
 * Turns the choices of a Build run into one command line for a native port. Each choice passes
 * through a check for a value and for a matching switch in the port's table entry, then either
 * joins the argument list in the switch's form or adds a sentence to the left-out list. Quoting
 * happens once, at the end, so the list holds plain unquoted values until then.
 */
#include "launch/build_port_line.h"

#include <cstring>

#include "engines/engine_table.h"
#include "platform/command_line.h"

namespace {
bool hasSwitch(const PortSwitch& s) { return s.form != ValueForm::None; }

// Whether the port's parser would end the switch's values at this one (nblood reads a value
// that begins with '/' or '-' as the next switch).
bool endsValues(const BuildPort& port, const QString& value) {
    // The cast keeps only the low byte, so without the limit of 128 a letter such as U+012F would
    // be taken for '/' (0x2F).
    return port.valueStops && !value.isEmpty() && value.front().unicode() < 128 &&
           std::strchr(port.valueStops, static_cast<char>(value.front().unicode()));
}

void addSwitch(QStringList& args, const BuildPort& port, const PortSwitch& s,
               const QString& value) {
    const QString name = QLatin1String(s.name);
    switch (s.form) {
        case ValueForm::None:
            return;
        case ValueForm::Alone:
            args << name;
            return;
        case ValueForm::Glued:
            args << name + value;
            return;
        case ValueForm::Separate:
            // With '/' among the stops, "-map" and "/maps/a.map" become the single argument
            // "-map=/maps/a.map"; as two arguments the path would be read as a switch.
            if (endsValues(port, value))
                args << name + u'=' + value;
            else
                args << name << value;
            return;
    }
}

// Adds the switch for a chosen value, or says the port has none for it.
void addChoice(QStringList& args, QStringList& leftOut, const BuildPort& port, const PortSwitch& s,
               const QString& value, const QString& lacking) {
    // An empty box is no choice, so it gives neither a switch nor a note.
    if (value.isEmpty()) return;
    if (hasSwitch(s))
        addSwitch(args, port, s, value);
    else
        leftOut << lacking;
}
}  // namespace

PortLine buildPortLine(const QString& program, const BuildPort& port, const BuildChoices& in) {
    PortLine out;
    QStringList args;
    QStringList& leftOut = out.leftOut;
    const QString p = program;
    if (!in.maps.isEmpty()) {
        addChoice(args, leftOut, port, port.map, in.maps.first(),
                  QStringLiteral("%1 has no user-map switch: the map is left out").arg(p));
        // Only for a port with a map switch: without one, the note above already says that the map
        // is left out.
        if (in.maps.size() > 1 && hasSwitch(port.map))
            leftOut << QStringLiteral("%1 takes one map: %2 starts, %3 left out")
                           .arg(p, in.maps.first(), in.maps.mid(1).join(QStringLiteral(", ")));
    }
    const bool warps = !in.episode.trimmed().isEmpty() || !in.level.trimmed().isEmpty();
    // Both switches or neither: a port with just one of them gets no warp at all. That is why the
    // two calls below can pass an empty note.
    if (warps && (!hasSwitch(port.episode) || !hasSwitch(port.level)))
        leftOut << QStringLiteral("%1 has no episode and level switch: Warp and Level are left out")
                       .arg(p);
    else if (warps) {
        addChoice(args, leftOut, port, port.episode, in.episode.trimmed(), {});
        addChoice(args, leftOut, port, port.level, in.level.trimmed(), {});
    }
    addChoice(args, leftOut, port, port.skill, in.skill.trimmed(),
              QStringLiteral("%1 has no skill switch: the Skill box is left out").arg(p));
    addChoice(args, leftOut, port, port.con, in.con,
              QStringLiteral("%1 takes no CON file: %2 is left out").arg(p, in.con));
    addChoice(args, leftOut, port, port.grp, in.grp,
              QStringLiteral("%1 takes no added GRP file: %2 is left out").arg(p, in.grp));
    addChoice(args, leftOut, port, port.def, in.def,
              QStringLiteral("%1 takes no DEF file: %2 is left out").arg(p, in.def));
    addChoice(args, leftOut, port, port.playDemo, in.playDemo,
              QStringLiteral("%1 plays no demo from its command line: %2 is left out")
                  .arg(p, in.playDemo));
    addChoice(args, leftOut, port, port.recordDemo, in.recordDemo,
              QStringLiteral("%1 records no demo from its command line: %2 is left out")
                  .arg(p, in.recordDemo));
    // This form writes the switch without the file name, so the demo is recorded but the user has
    // to be told that the name typed is not used.
    if (!in.recordDemo.isEmpty() && port.recordDemo.form == ValueForm::Alone)
        leftOut << QStringLiteral("%1 records under a name of its own, in its folder, not as %2")
                       .arg(p, in.recordDemo);
    if (!in.gameFolder.isEmpty() && hasSwitch(port.gameFolder))
        addSwitch(args, port, port.gameFolder, in.gameFolder);
    // The program text goes in as typed, so arguments the user wrote behind it stay in front of
    // the port's switches.
    out.line = args.isEmpty() ? in.exe : in.exe + u' ' + joinArguments(args);
    return out;
}

QStringList passThroughPortArguments(const BuildPort& port, const QStringList& files) {
    QStringList args;
    // A port without a map switch gives an empty list here, since addSwitch adds nothing for that
    // form.
    if (!files.isEmpty()) addSwitch(args, port, port.map, files.first());
    return args;
}
