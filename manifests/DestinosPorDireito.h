#pragma once
// The destination branches a user may pick once an origin is chosen, as every manifest list
// screen offers them (printing, check listings, issued listings, the MDF-e print dialog).

#include "shell/PainelDePesquisa.h"

#include <QString>
#include <QStringList>

namespace cv::manifests {

inline constexpr auto TodasAsOrigens = "TODAS AS ORIGENS";
inline constexpr auto TodosOsDestinos = "TODOS OS DESTINOS";

using shell::entradaDaFilial;

// `filiais`: every branch's entry. Users who see every branch (shell::veTodasAsFiliais), and
// others whose chosen origin (its first two characters) is their own branch, get "TODOS OS
// DESTINOS" and every branch; other users only their own branch's entry.
QStringList destinosPermitidos(const QStringList &filiais, const QString &origem, const QString &login, const QString &nivel,
                               const QString &filialDaSessao);

} // namespace cv::manifests
