#pragma once
// Modules 12 to 17, the solids: each is its own entry on the shared page,
// described by its row of the layout table (KoerperArt).
#include <memory>

#include "modules/solids/koerperart.h"
#include "modules/solids/koerperseite.h"
#include "shell/modul.h"

class KoerperModul : public Modul {
public:
    KoerperModul(std::shared_ptr<KoerperSeite> seite, const KoerperArt& art)
        : seite_(std::move(seite)), art_(art)
    {
    }

    void Anlegen() override { seite_->Anlegen(); }
    // SpeedPrismaClick, SpeedZylinderClick, SpeedHohlzylinderClick, SpeedPyramideClick,
    // SpeedKegelClick, SpeedKugelClick.
    void Auswahl() override;
    void Neu() override { seite_->Koerper_Neu(nullptr); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    const KoerperArt& Art() const { return art_; }

private:
    std::shared_ptr<KoerperSeite> seite_;
    const KoerperArt& art_;
};

// The six rows of the layout table, modules 12 to 17 in order.
const KoerperArt (&KoerperArten())[6];
