#pragma once
// The server part of the bulk changes of bills of lading: a client's CNPJ replaced on a branch's
// bills, the grouping of bills awaiting it, the courtesy-freight block, and the product and
// packaging registers' providers.

#include "appserver/db/Providers.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QVariant>
#include <QString>
#include <functional>

namespace cv::db { class Connection; }

namespace cv::billoflading::server {

// Who changes the bills: the session's login and branch and the server's clock.
struct AutorDaAlteracao {
    QString login, filial;
    QDateTime agora;
};

struct SubstituicaoDeCnpj {
    QString filial;
    QDate inicio, fim;
    QString cnpjAnterior, cnpjNovo;
    bool remetente = false, destinatario = false, consignatario = false;
    // Runs after each role's statements; a test makes a failure there.
    std::function<void(const QString &papel)> depoisDoPapel = {};
};

// Replaces the old client by the new one in the checked roles of the branch's bills of the
// period (active, "FRETE CALCULADO", no receivable), invoices first; all or nothing. Answers the
// number of bills changed.
int substituiCnpjConhecimentos(db::Connection &c, const SubstituicaoDeCnpj &s, const AutorDaAlteracao &autor);

// Sets the service of a bill still awaiting grouping; false when there is no such bill.
bool alteraServicoDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                 const QString &servico, const AutorDaAlteracao &autor);

struct FiltroDoAgrupamento {
    QString filial;
    QDate inicio, fim;
    QString servico, serie;
};
// A former bill a grouping bill replaces, with its recipient.
struct CtrcParaAgrupar {
    QString filial, controle, destinatario;
};
// A new bill of lading over former bills: the grouping's and the billing of a delivery list's.
struct ConhecimentoAgrupado {
    QString filial;                    // the issuing branch
    QList<CtrcParaAgrupar> antigos;    // the first gives the copied columns
    bool cte = false;                  // enters the CT-e road ("000")
    QStringList somadas;               // columns that take the former bills' sums
    QMap<QString, QVariant> valores;   // columns set instead of copied or summed
    bool copiaObservacoes = false;     // the former bills' remarks, in order
    QStringList observacoes;           // remarks after those
    QString historicoDoAntigo;         // followed by the new Controle
    QString historicoDoNovo;
    std::function<void(const CtrcParaAgrupar &)> antesDoAntigo = {};
};
// Makes the bill and links the former ones; answers its Controle. Runs in the caller's transaction.
QString insereConhecimentoAgrupado(db::Connection &c, const ConhecimentoAgrupado &g, const AutorDaAlteracao &autor);

// Groups the branch's bills awaiting grouping of the filter; answers the number of new bills.
int agrupaConhecimentos(db::Connection &c, const FiltroDoAgrupamento &f, const AutorDaAlteracao &autor);

// Puts "NF" on every invoice of a bill that has one in "UNI"; answers whether it changed any.
bool acertaSerieDasNotas(db::Connection &c, const QString &filialLancamento, const QString &controle,
                         const AutorDaAlteracao &autor);

// Blocks every courtesy freight still waiting for billing; answers how many bills it blocked.
int bloqueiaFretesCortesia(db::Connection &c, const AutorDaAlteracao &autor);

db::ProviderDef providerDeConhecimentoProduto();
db::ProviderDef providerDeConhecimentoEmbalagem();
db::ProviderDef providerDeAlteraServico();
// The catalogues are written only through their registers' providers (server codes, the
// screens' menu right), and product "00000" is the system's: no writer deletes it.
db::TableRule regraDoProdutoDoSistema();
db::TableRule regraDaEmbalagem();

void semeiaMenuEmLote(db::Connection &c);

} // namespace cv::billoflading::server
