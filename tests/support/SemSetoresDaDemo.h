#pragma once
// The demo holds sectors with their ranges, routing groups, a client's fixed sector, Geomapas
// streets and "SETOR NAO DEFINIDO" (loads/server/Zoneamento.h, semeiaSetores). Tests that lay
// out sectors of their own and count or zone by them take those rows out first, so they start
// from a demo without a sector register, its keys counted from the first again.

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"

namespace cv::test {

inline void semSetoresDaDemo(db::Connection &c)
{
    db::Transaction tx(c);
    for (const char *tabela : {"GrupoSetor", "Grupo", "SetorCliente", "SETORCEP", "SETOR", "LOGRA"})
        c.exec(QStringLiteral("Delete From ") + QLatin1String(tabela));
    // and the keys start again where a demo without sectors starts them
    for (const char *contador : {"ChaveDoSetor", "Grupo"})
        db::setLastNumber(c, QLatin1String(contador), 0);
    tx.commit();
}

} // namespace cv::test
