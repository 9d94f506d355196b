// GerarFaturaApartirDaPreFatura: the invoices of an imported DHL pre-invoice. The server confers
// the pre-invoice again with the screen's own rules and invoices only what agrees, through the
// one invoice generation (its ledger and numbering), once: the pre-invoice keeps the invoices
// made, so a reopened screen cannot invoice it twice.
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billing/server/GeracaoDeFaturas.h"
#include "edi/import/ConferenciaPreFatura.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::edi::server {

namespace {

// Leaves the field type at its default; the DateTime values further down build data::Param
// themselves in order to state theirs.
data::Param parDhl(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Leaves by exception and never returns, so code after a refused condition may count on that
// condition being false: aFaturar[0] is read below only because the empty list was refused first.
[[noreturn]] void recusaDaPreFatura(const QString &m) { throw data::RemoteError(QStringLiteral("refused"), m); }

// Gives the first column of the first row, trimmed. No row and a null value both come back as an
// empty text, so a caller that tests isEmpty() covers the two cases at once.
QString textoDaPreFatura(db::Connection &c, const QString &sql, const data::Params &ps)
{
    const data::DataPacket p = c.query(sql, ps);
    return p.rows.isEmpty() ? QString() : p.rows[0].value(0).toString().trimmed();
}

}  // namespace

// (Empresa, Filial, Login, Chave) -> the invoices made, one a line, "empresa-serie-fatura". The
// company and branch must be the session's; the login sent is not trusted.
QString geraFaturasDaPreFatura(db::Connection &c, const QString &empresa, const QString &filial, const QString &chave,
                               const billing::server::QuemFatura &quem)
{
    // The branch sent is only compared: from here on the queries and the order use quem.filial.
    if (filial.trimmed() != quem.filial.trimmed())
        recusaDaPreFatura(QStringLiteral("A filial %1 não é a desta sessão.").arg(filial.trimmed()));
    // The company is checked against the FILIAL row of the session's branch. If that branch has no
    // row the text is empty, and whatever company was sent is refused.
    if (empresa.trimmed() != textoDaPreFatura(c, QStringLiteral("Select Empresa from FILIAL where Filial=:F"), {parDhl("F", quem.filial.trimmed())}))
        recusaDaPreFatura(QStringLiteral("A empresa %1 não é a da filial desta sessão.").arg(empresa.trimmed()));
    // the file locked: two workstations invoicing it at once wait for each other
    if (db::lockRow(c, QStringLiteral("EdiDHLReg000"), {parDhl("Chave", chave.trimmed())}) == 0)
        recusaDaPreFatura(QStringLiteral("Pré-fatura %1 não encontrada.").arg(chave.trimmed()));
    // Built after the lock, and reading through the same connection. Read before the lock, a
    // pre-invoice could still look free while another call was writing its Faturas, and the
    // faturada() test below would let it through.
    const ConferenciaDaPreFatura conferencia([&c](const QString &sql, const data::Params &ps) { return c.query(sql, ps); });
    const QList<PreFaturaDhl> preFaturas = conferencia.preFaturas(chave.trimmed());
    if (preFaturas.isEmpty())
        recusaDaPreFatura(QStringLiteral("A pré-fatura %1 não tem pré-faturas.").arg(chave.trimmed()));
    QStringList feitas;
    // Each pre-invoice of the file is conferred, invoiced and marked before the next one is looked
    // at. A refusal at the third ends the call with the first two already written; there is no
    // commit or rollback here, so the caller's transaction decides what becomes of them.
    for (const PreFaturaDhl &p : preFaturas) {
        const QString nome = QStringLiteral("Pré-fatura %1").arg(p.numero);
        if (p.faturada())
            recusaDaPreFatura(QStringLiteral("%1 já foi faturada (%2).").arg(nome, p.faturas));
        QList<std::pair<QString, QString>> aFaturar;
        // Besides the figures, figuras fills aFaturar with the bills to invoice, as pairs of
        // FilialLancamento and Controle. The same list is handed to the invoice generation, so
        // what is invoiced is what was conferred.
        const FigurasDaConferencia f = conferencia.figuras(p, &aFaturar);
        if (!preFaturaConfere(f))
            recusaDaPreFatura(QStringLiteral("%1 não confere: frete da pré-fatura %2, frete a faturar %3, notas no arquivo %4, notas encontradas %5.")
                       .arg(nome, QString::number(f.valorDaPreFatura, 'f', 2), QString::number(f.freteAFaturar, 'f', 2))
                       .arg(f.notasNoArquivo)
                       .arg(f.notasEncontradas()));
        // Tested apart from the figures because the payer is read from the first bill of the list.
        if (aFaturar.isEmpty())
            recusaDaPreFatura(QStringLiteral("%1 não tem conhecimentos a faturar.").arg(nome));
        // the payer is the bills': one invoice of one payer per pre-invoice
        const QString pagador = textoDaPreFatura(c, QStringLiteral("Select CnpjResponsavelPeloFrete from CONHECIMENTO where FilialLancamento=:F and Controle=:C"),
                                        {parDhl("F", aFaturar[0].first), parDhl("C", aFaturar[0].second)});
        billing::server::PedidoDeFatura ped;
        ped.empresa = empresa.trimmed();
        ped.filial = quem.filial.trimmed();
        ped.pagador = pagador;
        // Called inside the loop, so a file with three pre-invoices asks for three batches.
        ped.lote = billing::server::abreLote(c, QString(), quem.agora);
        // A payer with no CLIENTE row and one whose Portador is blank both give an empty text, and
        // both are refused by the next test.
        ped.portador = textoDaPreFatura(c, QStringLiteral("Select Portador from CLIENTE where Cnpj=:C"), {parDhl("C", pagador)});
        if (ped.portador.isEmpty())
            recusaDaPreFatura(QStringLiteral("O cliente %1 não tem portador cadastrado para a fatura da %2.").arg(pagador, nome));
        ped.emissao = quem.agora;
        // A due date of 10 December becomes that day at 00:00; a pre-invoice without one hands
        // over an invalid QDateTime.
        ped.vencimento = p.vencimento.isValid() ? QDateTime(p.vencimento, QTime(0, 0)) : QDateTime();
        ped.conhecimentos = aFaturar;
        // Generation can fail in two ways: a text in g.recusa, refused here with the pre-invoice's
        // name in front, or an ErroDoRazao, which passes through this method and is turned into a
        // refusal by the registered handler.
        const billing::server::FaturasGeradas g = billing::server::geraFaturas(c, ped, quem);
        if (!g.recusa.isEmpty())
            recusaDaPreFatura(nome + QStringLiteral(": ") + g.recusa);
        // the invoice carries what the logistics firm's pre-invoice says of it
        const data::DataPacket rota = c.query(QStringLiteral("Select C11NumeroDoRoteiro, C12NumeroDoProtocolo, C16CidadeDoClienteDestino from "
                                                             "EdiDHLReg003 where Chave=:Chave and Sequencia001=:S order by Sequencia003"),
                                              {parDhl("Chave", p.chave), parDhl("S", p.sequencia)});
        // The index follows the order of the select: 0 the route number, 1 the protocol, 2 the
        // city. Only the row with the lowest Sequencia003 is used, and a pre-invoice without such
        // rows gives blank texts instead of failing.
        const auto daRota = [&](int i) { return rota.rows.isEmpty() ? QString() : rota.rows[0].value(i).toString().trimmed(); };
        QStringList destaPreFatura;
        // The generation returns a list, so the same data goes to every invoice in it, each found
        // by the company, number and series of its key.
        for (const billing::ChaveDaFatura &k : g.faturas) {
            c.exec(QStringLiteral("Update CONTARECEBER set NumeroDoRoteiro=:Roteiro, NumeroDoProtocolo=:Protocolo, NumeroDaPreFatura=:PreFatura, "
                                  "TipoDeFrete=:Tipo, ModalidadeDoFrete=:Modalidade, TipoDeFreteUrbano=:Urbano, NomeDoCliente=:Nome, "
                                  "CidadeDestino=:Cidade, DataInicioFechamento=:Inicio, DataFimFechamento=:Fim, CodigoDoDeposito=:Deposito, "
                                  "CodigoDaTransportadora=:Transportadora where Empresa=:E and Fatura=:Fat and SerieDaFatura=:Serie"),
                   {parDhl("Roteiro", daRota(0)), parDhl("Protocolo", daRota(1)), parDhl("PreFatura", p.numero), parDhl("Tipo", p.tipoDeFrete),
                    parDhl("Modalidade", p.modalidadeDoFrete), parDhl("Urbano", p.tipoDeFreteUrbano), parDhl("Nome", p.nomeDoCliente),
                    parDhl("Cidade", daRota(2)),
                    data::Param{QStringLiteral("Inicio"), QDateTime(p.inicioDoFechamento, QTime(0, 0)), data::FieldType::DateTime},
                    data::Param{QStringLiteral("Fim"), QDateTime(p.fimDoFechamento, QTime(0, 0)), data::FieldType::DateTime},
                    parDhl("Deposito", p.codigoDoDeposito), parDhl("Transportadora", p.codigoDaTransportadora), parDhl("E", k.empresa),
                    parDhl("Fat", k.fatura), parDhl("Serie", k.serie)});
            destaPreFatura << QStringLiteral("%1-%2-%3").arg(k.empresa.trimmed(), k.serie.trimmed(), k.fatura.trimmed());
        }
        // The mark that refuses a second invoicing, written once the invoices exist. Faturas keeps
        // the first 200 characters: keys of 13 characters such as "01-UNI-000123" take 14 with the
        // space, so 14 fit whole. The text returned to the caller is not cut.
        c.exec(QStringLiteral("Update EdiDHLReg001 set Faturas=:Faturas, FaturadaEm=:Agora where Chave=:Chave and Sequencia001=:S"),
               {parDhl("Faturas", destaPreFatura.join(u' ').left(200)), data::Param{QStringLiteral("Agora"), quem.agora, data::FieldType::DateTime},
                parDhl("Chave", p.chave), parDhl("S", p.sequencia)});
        feitas += destaPreFatura;
    }
    return feitas.join(u'\n');
}

void registraFaturaDaPreFatura(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(remote::identity::Edi.progId), QStringLiteral("GerarFaturaApartirDaPreFatura"),
                         appserver::MethodRight::menu({QStringLiteral("Form_Edi")}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             // Login and branch come from the session and the time from the
                             // server's clock. It is read once, so batch, issue date and
                             // FaturadaEm of all the pre-invoices in the call carry the same
                             // instant.
                             const billing::server::QuemFatura quem{ctx.session().user().login, ctx.session().user().branch, ctx.clock().now()};
                             try {
                                 // Argument 2, the login sent, is skipped on purpose; quem already
                                 // holds the session's.
                                 return geraFaturasDaPreFatura(ctx.db(), a.text(0), a.text(1), a.text(3), quem);
                             } catch (const billing::ErroDoRazao &e) {
                                 // Gives a ledger error the same "refused" form as the other
                                 // refusals. As the call never returns, this branch needs no
                                 // value.
                                 recusaDaPreFatura(e.mensagem());
                             }
                         });
}

}  // namespace cv::edi::server

CV_SERVER_MODULE(edi_prefatura, cv::edi::server::registraFaturaDaPreFatura)
