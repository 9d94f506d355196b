#pragma once
// The one way the server writes a line of a bill's history: every method that changes a bill
// calls it inside its own transaction, so the line and the change stand or fall together.

#include "appserver/db/Database.h"
#include "invoices/Consultas.h"
#include "platform/data/Provider.h"

#include <QDateTime>

namespace cv::invoices::server {

// `filial` is the branch of the user who made the change, `usuario` the session's login (never
// one a workstation sends); the text is cut to the column's 255 characters.
inline void RegistraHistoricoDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                            const QString &filial, const QString &usuario, const QString &historico,
                                            const QDateTime &agora)
{
    using data::FieldType;
    c.exec(QString::fromUtf8(consulta::InsereHistorico),
           {{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()},
            {QStringLiteral("Controle"), controle.trimmed()},
            {QStringLiteral("Filial"), filial.trimmed().left(2)},
            {QStringLiteral("Data"), agora, FieldType::DateTime},
            {QStringLiteral("Usuario"), usuario.trimmed().left(15)},
            {QStringLiteral("Historico"), historico.left(255)}});
}

// The same line on several bills (FilialLancamento, Controle) in one statement per 200 bills.
inline void RegistraHistoricoDosConhecimentos(db::Connection &c, const QList<std::pair<QString, QString>> &conhecimentos,
                                              const QString &filial, const QString &usuario, const QString &historico,
                                              const QDateTime &agora)
{
    using data::FieldType;
    const QString insere = QString::fromUtf8(consulta::InsereHistorico);
    const QString colunas = insere.left(insere.indexOf(QLatin1String(" values ")));
    constexpr qsizetype Bloco = 200;
    for (qsizetype de = 0; de < conhecimentos.size(); de += Bloco) {
        data::Params ps{{QStringLiteral("Filial"), filial.trimmed().left(2)},
                        {QStringLiteral("Data"), agora, FieldType::DateTime},
                        {QStringLiteral("Usuario"), usuario.trimmed().left(15)},
                        {QStringLiteral("Historico"), historico.left(255)}};
        QStringList linhas;
        for (qsizetype i = de; i < std::min(conhecimentos.size(), de + Bloco); ++i) {
            ps << data::Param{QStringLiteral("F%1").arg(i), conhecimentos[i].first.trimmed()}
               << data::Param{QStringLiteral("C%1").arg(i), conhecimentos[i].second.trimmed()};
            linhas << QStringLiteral("(:F%1,:C%1,:Filial,:Data,:Usuario,:Historico)").arg(i);
        }
        c.exec(colunas + QStringLiteral(" values ") + linhas.join(u','), ps);
    }
}

} // namespace cv::invoices::server
