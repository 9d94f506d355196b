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

#include <cmath>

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

// The demo EDI shipper's invoice for its collection files: its first two bills of the second
// branch (seeded by the EDI demo, which runs before) in two instalments on the Bradesco account. A number of its own in series F02, so the first branch's numbering
// and every figure of the first branch stay as they were.
void semeiaFaturaDoClienteEdi(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    const billing::ChaveDaFatura chave{QStringLiteral("01"), QStringLiteral("00009430"), QStringLiteral("F02")};
    const Params daChave{Param{QStringLiteral("E"), chave.empresa}, Param{QStringLiteral("F"), chave.fatura},
                         Param{QStringLiteral("S"), chave.serie}};
    if (!db::isDemoDatabase(*c)
        || !c->scalar(QStringLiteral("Select 1 from CONTARECEBER where Empresa=:E and Fatura=:F and SerieDaFatura=:S"), daChave).isNull())
        return;
    const QString cnpj = QStringLiteral("77.889.900/0001-66");
    const data::DataPacket bills = c->query(
        QStringLiteral("Select FilialLancamento, Controle, FreteTotal from CONHECIMENTO where FilialLancamento='02' and Controle in "
                       "('000000009410', '000000009411') and CnpjResponsavelPeloFrete=:P Order By Controle"),
        {Param{QStringLiteral("P"), cnpj}});
    if (bills.rows.size() != 2)
        return;
    double total = 0;
    for (const data::Row &r : bills.rows)
        total += r.value(2).toDouble();
    const double primeira = std::round(total * 50) / 100.0, segunda = total - primeira;
    const QDateTime agora(QDate::currentDate(), QTime(9, 0));
    db::Transaction tx(*c);
    c->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                           "Refaturado, SituacaoImpressao, SituacaoDaFatura) values (:E, :F, :S, :P, :D, :D, :V, 0, 0, "
                           "'DOCUMENTO IMPRESSO', 'ATIVA')"),
            daChave + Params{Param{QStringLiteral("P"), cnpj}, Param{QStringLiteral("D"), agora, FieldType::DateTime},
                             Param{QStringLiteral("V"), total}});
    const struct {
        const char *ordem;
        int dias;
        double valor;
    } parcelas[] = {{"001/002", 30, primeira}, {"002/002", 60, segunda}};
    for (const auto &p : parcelas)
        c->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, "
                               "SituacaoDaDuplicata, ValorDaDuplicata, Saldo, Desconto, ValorJurosAoDia, Banco) values (:E, :F, :S, :O, :V, '002', "
                               "'ABERTA', :Valor, :Valor, 0, 0.35, '237')"),
                daChave + Params{Param{QStringLiteral("O"), QLatin1String(p.ordem)},
                                 Param{QStringLiteral("V"), agora.addDays(p.dias), FieldType::DateTime},
                                 Param{QStringLiteral("Valor"), p.valor}});
    billing::server::RazaoNoBanco repositorio(*c, agora);
    billing::Razao razao(repositorio, QStringLiteral("MASTER"));
    // linked as the generation links them; these bills never wait in the first branch's queue
    for (const data::Row &r : bills.rows)
        repositorio.gravaVinculo(chave, r.value(0).toString(), r.value(1).toString(), QLatin1String(billing::situacao::Faturado));
    billing::Fatura fatura = razao.abre(chave);
    for (const auto &p : parcelas)
        razao.lanca(fatura, QLatin1String(p.ordem), QStringLiteral("001"), agora, p.valor, 0);
    razao.historico(chave, QStringLiteral("FATURA GERADA PELO USUARIO MASTER"));
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(zz_billing_demo_fatura, semeiaFaturaDeDemonstracao)
CV_SERVER_MODULE(zz_edi_demo_fatura_doccob, semeiaFaturaDoClienteEdi)
