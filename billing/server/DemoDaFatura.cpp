// The demo's first invoice, so a clerk can print, preview and copy one out of the box: two of
// the demo branch's waiting bills that may be billed (CV_DOCUMENTO_FATURAVEL) invoiced to their payer through the ledger, in one
// instalment on the demo bank account. Runs after the billing demo; a database that already
// holds an invoice is left alone.
#include "appserver/Modules.h"
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/Consultas.h"
#include "billing/Razao.h"
#include "billing/server/RazaoNoBanco.h"

namespace {

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

void semeiaFaturaDeDemonstracao(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c) || c->scalar(QStringLiteral("Select Count(*) from CONTARECEBER")).toInt() > 0)
        return;
    const data::DataPacket fila = c->query(QStringLiteral(
        "Select F.FilialLancamento, F.Controle, C.CnpjResponsavelPeloFrete, C.FreteTotal from CONHECIMENTOAFATURAR F join CONHECIMENTO C "
        "on (C.FilialLancamento=F.FilialLancamento and C.Controle=F.Controle) where F.FilialLancamento='01' and "
        "Coalesce(C.CnpjResponsavelPeloFrete, '')<>'' and " CV_DOCUMENTO_FATURAVEL("C") " Order By F.Controle LIMIT 2"));
    if (fila.rows.isEmpty())
        return;
    const QString cnpj = fila.rows.first().value(2).toString();
    double total = 0;
    for (const data::Row &r : fila.rows)
        if (r.value(2).toString() == cnpj)
            total += r.value(3).toDouble();
    const QDateTime agora(QDate::currentDate(), QTime(9, 0));
    db::Transaction tx(*c);
    const billing::ChaveDaFatura chave{QStringLiteral("01"), billing::server::proximoNumeroDeFatura(*c, QStringLiteral("01"), QStringLiteral("F01")),
                                       QStringLiteral("F01")};
    const Params daChave{Param{QStringLiteral("E"), chave.empresa}, Param{QStringLiteral("F"), chave.fatura},
                         Param{QStringLiteral("S"), chave.serie}};
    c->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                           "Refaturado, SituacaoImpressao, SituacaoDaFatura) values (:E, :F, :S, :P, :D, :D, 0, 0, 0, "
                           "'AGUARDANDO IMPRESSAO', 'ATIVA')"),
            daChave + Params{Param{QStringLiteral("P"), cnpj}, Param{QStringLiteral("D"), agora, FieldType::DateTime}});
    // waiting for its boleto and marked for the bank's remittance, of the demo's first product (the client
    // statement selects by product), as the generation leaves it
    c->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, "
                           "SituacaoDaDuplicata, ValorDaDuplicata, Saldo, Desconto, SituacaoImpressaoBloqueto, Banco, GeraRemessa, "
                           "CodigoDoProduto) values (:E, :F, :S, '001/001', :V, '002', 'ABERTA', 0, 0, 0, 'AGUARDANDO IMPRESSAO', "
                           "'237', 'SIM', (Select Min(CodigoDoProduto) from ConhecimentoProduto))"),
            daChave + Params{Param{QStringLiteral("V"), agora.addDays(30), FieldType::DateTime}});
    billing::server::RazaoNoBanco repositorio(*c, agora);
    billing::Razao razao(repositorio, QStringLiteral("MASTER"));
    for (const data::Row &r : fila.rows)
        if (r.value(2).toString() == cnpj)
            razao.fatura(chave, r.value(0).toString(), r.value(1).toString());
    billing::Fatura fatura = razao.abre(chave);
    razao.lanca(fatura, QStringLiteral("001/001"), QStringLiteral("001"), agora, total, 0);
    c->exec(QStringLiteral("Update CONTARECEBER set ValorDaFatura=:V where Empresa=:E and Fatura=:F and SerieDaFatura=:S"),
            daChave + Params{Param{QStringLiteral("V"), total}});
    razao.historico(chave, QStringLiteral("FATURA GERADA PELO USUARIO MASTER"));
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(zz_billing_demo_fatura, semeiaFaturaDeDemonstracao)
