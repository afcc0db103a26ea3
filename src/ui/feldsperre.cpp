/*
 * Keeps a list of fields and switches them between read-only and editable together, remembering
 * the last state for fields that join later. The list holds guarded pointers, so a field destroyed
 * without signing off turns null and is skipped or swept out.
 */
#include "ui/feldsperre.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "ui/tnumedit.h"

namespace {
// The state of the switch: a field registered later (its page made later) takes it.
bool gesperrt_ = false;

std::vector<QPointer<TNumEdit>>& felder()
{
    static std::vector<QPointer<TNumEdit>> f;
    return f;
}

void alle(bool gesperrt)
{
    gesperrt_ = gesperrt;
    auto& f = felder();
    f.erase(std::remove_if(f.begin(), f.end(), [](const QPointer<TNumEdit>& p) { return p.isNull(); }),
            f.end());
    for (auto& p : f)
        p->setReadOnly(gesperrt);
}
} // namespace

void FeldSperreRegistrieren(TNumEdit* feld)
{
    auto& f = felder();
    // A second registration changes nothing, not even the field's read-only state.
    if (std::find(f.begin(), f.end(), feld) == f.end()) {
        f.emplace_back(feld);
        feld->setReadOnly(gesperrt_);
    }
}

void FeldSperreEntfernen(TNumEdit* feld)
{
    auto& f = felder();
    // The field keeps whatever read-only state it had last.
    f.erase(std::remove(f.begin(), f.end(), feld), f.end());
}

void AlleFelderSperren()
{
    alle(true);
}

void AlleFelderFreigeben()
{
    alle(false);
}

int FeldSperreAnzahl()
{
    auto& f = felder();
    return static_cast<int>(
        std::count_if(f.begin(), f.end(), [](const QPointer<TNumEdit>& p) { return !p.isNull(); }));
}
