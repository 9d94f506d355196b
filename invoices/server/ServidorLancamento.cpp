// The server part of the invoice entry.

#include "invoices/server/ServidorLancamento.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "invoices/Consultas.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::invoices::server {

namespace {

using cv::data::Param;
using cv::data::Params;
using cv::db::DetailDef;
using LinkLanc = DetailDef::Link;

// The statements and messages are UTF-8 literals with accents, such as "não"; reading them as
// Latin-1 would garble the text the user sees.
QString textoLanc(const char *t) { return QString::fromUtf8(t); }

// The provider appends "." + the bill's FilialLancamento, as proximoControleDoConhecimento does.
constexpr auto ContadorDoControle = "Conhecimento.Controle";

// Every detail of a bill: stored under the bill's FilialLancamento + Controle.
DetailDef detalheDoConhecimento(const char *campo, const char *tabela, const char *ordem = nullptr)
{
    const QList<LinkLanc> chave{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    // Table and order names become part of the SQL text, so pass only literals from this code
    // here. The key values stay bound parameters, filled through the links in chave.
    QString sql = QStringLiteral("Select * From %1 where FilialLancamento=:FilialLancamento and Controle=:Controle")
                      .arg(QLatin1String(tabela));
    // Without an order column the statement ends at the key filter, and the rows come in whatever
    // order the database gives them.
    if (ordem)
        sql += QStringLiteral(" Order By ") + QLatin1String(ordem);
    return DetailDef{QLatin1String(campo), sql, chave, {}};
}

// What the entry's CT-e lock makes read-only: the bill and its invoices. The other details
// (the lists to ship and to invoice) keep moving with delivery and billing after SEFAZ took it.
const QStringList &tabelasTravadas()
{
    // regraDoConhecimentoTravado applies to exactly these tables. A table added here is locked for
    // every provider, so one that delivery or billing still writes must stay out.
    static const QStringList t{QStringLiteral("CONHECIMENTO"), QStringLiteral("ConhecimentoNotaFiscal")};
    return t;
}

// Column names are matched without regard to case, and the first match wins. A missing column
// gives a null QVariant, which regraDoConhecimentoTravado relies on to tell that a row came
// without its key.
QVariant valorDaColuna(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}

} // namespace

// colunasDoServidorNaEntrada walks this list, so adding a name here is all it takes to have the
// entry's saves refused when they set or change that column.
const QStringList &colunasDoServidorNoConhecimento()
{
    static const QStringList c{
        QStringLiteral("CodigoDoErroCte"),       QStringLiteral("DescricaoDoErroCte"),    QStringLiteral("NumeroDoProtocolo"),
        QStringLiteral("ProtocoloDeCancelamento"), QStringLiteral("XML_CTe"),             QStringLiteral("XMLFisco"),
        QStringLiteral("XML_CTeCancelada"),      QStringLiteral("XML_CTeInutilizada"),    QStringLiteral("DACTE"),
        QStringLiteral("CodigoNumerico"),        QStringLiteral("NumeroDoRecibo"),        QStringLiteral("NumeroDoLote"),
        QStringLiteral("UsuarioEnvioRemotoCte"), QStringLiteral("DataEnvioRemotoCte"),    QStringLiteral("EnvioReservadoPor"),
        QStringLiteral("EnvioReservadoEm"),      QStringLiteral("EnvioTentativas"),       QStringLiteral("EnvioProximaTentativa")};
    return c;
}

namespace {

// Blank text counts as empty, so a new bill whose server column holds only spaces is accepted.
bool vazio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// Throws and never returns, which lets the callers use it as the last statement of a check. The
// exception ends the check at the first offending column.
[[noreturn]] void recusaColuna(const QString &coluna)
{
    throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("%1 do conhecimento é gravado pelo servidor").arg(coluna));
}

// A new bill carries none of the server's columns; a stored one keeps them, its key, the
// number of a CT-e ("UNI") and its EDI sent mark, and is one of the session's branch.
void colunasDoServidorNaEntrada(const cv::data::Delta &delta, const db::ProviderWriter &w)
{
    using cv::data::UpdateKind;
    // An insert may not bring a value. A change is refused only when the row carries the column
    // and the value differs, so a screen that sends the stored value back unchanged still saves.
    // Deletes pass this loop; the branch check below covers them.
    const QString tabela = QStringLiteral("CONHECIMENTO");
    for (const QString &coluna : colunasDoServidorNoConhecimento())
        for (const db::WrittenRow &r : db::writtenRows(delta, tabela, coluna))
            if ((r.kind == UpdateKind::Insert && !vazio(r.after)) || (r.kind == UpdateKind::Modify && r.carried && r.before != r.after))
                recusaColuna(coluna);
    // "OK" is the EDI file's confirmation of a sent bill; the entry writes "SIM" or "NAO" only
    const auto enviado = [](const QVariant &v) { return v.toString().trimmed().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0; };
    // Both directions are closed: "NAO" to "OK" would fake a confirmation and "OK" to "NAO" would
    // erase one. "NAO" to "SIM" passes, and so does a new bill with "SIM". Case and outer spaces
    // are ignored, so " ok " counts as "OK".
    for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QStringLiteral("RegistroTransferido")))
        if ((r.kind == UpdateKind::Insert && enviado(r.after)) ||
            (r.kind == UpdateKind::Modify && r.carried && r.before != r.after && (enviado(r.before) || enviado(r.after))))
            recusaColuna(QStringLiteral("RegistroTransferido"));
    // Inserts are skipped because the provider stamps FilialLancamento from the session. Changes
    // and deletes are judged by the value before the change, so a bill cannot be claimed by
    // writing one's own branch into it.
    for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QStringLiteral("FilialLancamento"))) {
        if (r.kind == UpdateKind::Insert)
            continue;
        // A row that leaves the column out is refused as well, since its branch could not be told.
        if (!r.carried || r.before.toString().trimmed() != w.branch.trimmed())
            throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Somente conhecimentos da filial do usuário podem ser alterados"));
        if (r.kind == UpdateKind::Modify && r.before != r.after)
            recusaColuna(QStringLiteral("FilialLancamento"));
    }
    // Together with FilialLancamento this is the key under which every detail row is stored;
    // changing it would leave those rows behind. On an insert the value is only the workstation's
    // proposal, which the numbering replaces.
    for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QStringLiteral("Controle")))
        if (r.kind == UpdateKind::Modify && r.before != r.after)
            recusaColuna(QStringLiteral("Controle"));
    // The two lists are paired by index below, so both must be taken from the same delta and the
    // same table. Filtering one of them alone would match a number with another bill's series.
    const QList<db::WrittenRow> series = db::writtenRows(delta, tabela, QStringLiteral("SerieDoConhecimento"));
    const QList<db::WrittenRow> numeros = db::writtenRows(delta, tabela, QStringLiteral("Conhecimento"));
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        const db::WrittenRow &n = numeros[i];
        // Only a changed number of a stored bill matters here; inserts, deletes and unchanged
        // numbers go on without a look at the series.
        if (n.kind != UpdateKind::Modify || n.before == n.after)
            continue;
        // the series says whether the number is the server's: a row that leaves it out is refused
        const db::WrittenRow serie = i < series.size() ? series[i] : db::WrittenRow{};
        // Both sides of the series are tested. Otherwise a save could move a bill from "UNI" to
        // another series, or into "UNI", and renumber it in the same row.
        if (!serie.carried || serie.before.toString().trimmed() == QLatin1String("UNI") || serie.after.toString().trimmed() == QLatin1String("UNI"))
            recusaColuna(QStringLiteral("Conhecimento"));
    }
}

} // namespace

// Joins the guards of the entry: numbered and stamped replace what the workstation may not choose,
// checkWrite judges what the packet changes, and checkStored asks the database whether the bill is
// locked.
db::ProviderDef providerDeConhecimento()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConhecimento);
    // the screen's own statement, which it sends spaced its own way; nothing wider is served
    def.sql = textoLanc(consulta::Conhecimento);
    // The field names on the left are what the screen opens; the tables on the right must also
    // stand in regraDoConhecimentoSoPeloProvider, or other providers could write them directly.
    def.details = {
        detalheDoConhecimento("SQLDataSet_Cubagem", "ConhecimentoCubagem", "Ordem"),
        detalheDoConhecimento("SQLDataSet_CnhNotaFiscal", "ConhecimentoNotaFiscal", "NotaFiscal"),
        detalheDoConhecimento("SQLDataSet_CnhRedespacho", "ConhecimentoRedespacho"),
        detalheDoConhecimento("SQLDataSet_LocalDeEntrega", "ConhecimentoLocalDeEntrega"),
        detalheDoConhecimento("SQLDataSet_LocalDeSaida", "ConhecimentoLocalDeSaida"),
        detalheDoConhecimento("SQLDataSet_CnhAEmbarcar", "ConhecimentoAEmbarcar"),
        detalheDoConhecimento("SQLDataSet_Coleta", "ConhecimentoColeta"),
        detalheDoConhecimento("SQLDataSet_ConhecimentoAFaturar", "ConhecimentoAFaturar"),
        detalheDoConhecimento("SQLDataSet_Observacao", "ConhecimentoObservacao", "Linha"),
    };
    // The workstation's key is made from its clock and repeats between workstations and days.
    def.numbered = {
        {QStringLiteral("Controle"), QLatin1String(ContadorDoControle), QStringLiteral("FilialLancamento"), false, true,
         {QStringLiteral("Conhecimento")}},
        {QStringLiteral("Ordem"), {}, {}, true},
        {QStringLiteral("Linha"), {}, {}, true},
    };
    def.stamped = {{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch},
                   {QStringLiteral("Usuario"), db::StampedField::From::Login}};
    // The bill and its nine details share one key, so a partly stored packet would leave a bill
    // without some of its rows.
    def.allOrNothing = true;
    def.writeMenu = {QStringLiteral("Form_NotaFiscalCadastro")};
    def.checkWrite = colunasDoServidorNaEntrada;
    // through the entry's own provider nothing of a locked bill changes, its details included
    def.checkStored = [](db::Connection &c, const Params &chave) -> QString {
        // The table name and the false for exclusao limit this call to the SEFAZ lock. The
        // refusals for deleting a cancelled, printed or grouped bill come from
        // regraDoConhecimentoTravado. A bill not stored yet gets an empty text and passes.
        return recusaDoConhecimento(c, QStringLiteral("ConhecimentoNotaFiscal"), false,
                                    valorDaColuna(chave, "FilialLancamento").toString(),
                                    valorDaColuna(chave, "Controle").toString());
    };
    return def;
}

// Uses the same counter name as the provider, so bills from the entry and from other writers draw
// from one sequence per branch. For branch "01" the counter is "Conhecimento.Controle.01".
QString proximoControleDoConhecimento(db::Connection &c, const QString &filialLancamento)
{
    // The branch is part of the counter's name: an untrimmed "01 " would name a second counter,
    // starting a sequence of its own.
    const QString filial = filialLancamento.trimmed();
    const qint64 n = db::nextFreeNumber(c, QLatin1String(ContadorDoControle) + u'.' + filial,
                                        {QStringLiteral("CONHECIMENTO"), QStringLiteral("Controle"), 12,
                                         {cv::data::Param{QStringLiteral("FilialLancamento"), filial}}});
    // Pads with zeros, so 42 becomes "000000000042". Twelve is a minimum width: a longer number
    // would not be cut. With equal lengths, sorting the keys as text gives their numeric order.
    return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

void avancaControleDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    // The leading zeros vanish in the conversion, "000000000042" giving 42. Text that is not a
    // number converts to 0. The name must be built just as in proximoControleDoConhecimento, or
    // another counter would move.
    db::advanceCounter(c, QLatin1String(ContadorDoControle) + u'.' + filialLancamento.trimmed(), controle.trimmed().toLongLong());
}

// Decides from the stored row, not from what the caller sends, so a packet cannot unlock a bill by
// changing its series or status. The SEFAZ lock is tested first and holds for any table and
// action; the status tests concern only deleting the bill itself.
QString recusaDoConhecimento(db::Connection &c, const QString &table, bool exclusao, const QString &filialLancamento,
                             const QString &controle)
{
    const cv::data::DataPacket gravado =
        c.query(textoLanc(consulta::TravaDoConhecimento),
                {Param{QStringLiteral("FilialLancamento"), filialLancamento}, Param{QStringLiteral("Controle"), controle}});
    // No stored bill means nothing to protect. This is what lets the details of a bill that is
    // still being entered pass.
    if (gravado.rows.isEmpty())
        return {};
    // The columns are read by position: series, SEFAZ code, status. Reordering the columns of
    // TravaDoConhecimento would silently change what is compared here.
    const auto &linha = gravado.rows.first();
    const QString codigo = linha.value(1).toString().trimmed();
    // A CT-e without any code has no answer recorded that could lock it, so it stays editable;
    // bills of other series skip the lookup altogether.
    if (linha.value(0).toString().trimmed() == QLatin1String("UNI") && !codigo.isEmpty()) {
        const QVariant reEnvia = c.scalar(textoLanc(consulta::ReEnviaDoErro),
                                          {Param{QStringLiteral("CodigoDoErro"), codigo}, Param{QStringLiteral("Sped1"), QStringLiteral("CT-e")},
                                           Param{QStringLiteral("Sped2"), QStringLiteral("Ambos")}});
        // Only an explicit "NAO" locks. With the demo rows, code 100 gives "NAO" and the bill is
        // locked, while 225 gives "SIM" and it can be corrected. A code missing from the table
        // gives an empty text and does not lock.
        if (reEnvia.toString().trimmed() == QLatin1String("NAO"))
            return textoLanc(MensagemCteEnviado);
    }
    // Deleting a detail row is not held back by the status, nor is changing a printed bill; for
    // those the SEFAZ lock above is the only bar in this function.
    if (exclusao && table.compare(QLatin1String("CONHECIMENTO"), Qt::CaseInsensitive) == 0) {
        const QString situacao = linha.value(2).toString().trimmed();
        if (situacao == QLatin1String("CANCELADO"))
            return textoLanc(MensagemCancelado);
        if (situacao == QLatin1String("DOCUMENTO IMPRESSO"))
            return textoLanc(MensagemImpresso);
        if (situacao == QLatin1String("CTRC AGRUPADO"))
            return textoLanc(MensagemAgrupado);
    }
    return {};
}

// The second line of defence, hooked to the tables and not to one provider. It repeats the SEFAZ
// test for the bill and its invoices and adds the refusals that depend on a delete.
db::TableRule regraDoConhecimentoTravado()
{
    db::TableRule regra;
    regra.tables = tabelasTravadas();
    regra.checkStored = [](db::Connection &c, const QString &table, cv::data::UpdateKind kind, const Params &valores) -> QString {
        // A new bill has no stored state to check. A new row in ConhecimentoNotaFiscal does go on,
        // since adding an invoice changes a bill that may already be locked.
        const bool mestre = table.compare(QLatin1String("CONHECIMENTO"), Qt::CaseInsensitive) == 0;
        if (mestre && kind == cv::data::UpdateKind::Insert)
            return {};
        const QVariant filial = valorDaColuna(valores, "FilialLancamento");
        const QVariant controle = valorDaColuna(valores, "Controle");
        if (filial.isNull() || controle.isNull())
            // without the bill's key the stored bill cannot be checked
            return QStringLiteral("Alteração de %1 sem FilialLancamento e Controle").arg(table);
        // The table's own name and the real kind of action are passed on, unlike in the provider's
        // checkStored, so here the status tests can apply.
        return recusaDoConhecimento(c, table, kind == cv::data::UpdateKind::Delete, filial.toString(), controle.toString());
    };
    return regra;
}

// The last member names the one provider allowed to write these tables. ConhecimentoHistoricoNova
// is closed as well, although it is not among that provider's details.
db::TableRule regraDoConhecimentoSoPeloProvider()
{
    // the bill's server key, stamps and guards are the provider's; other writes go by methods
    return {{QStringLiteral("CONHECIMENTO"), QStringLiteral("ConhecimentoCubagem"), QStringLiteral("ConhecimentoNotaFiscal"),
             QStringLiteral("ConhecimentoRedespacho"), QStringLiteral("ConhecimentoLocalDeEntrega"),
             QStringLiteral("ConhecimentoLocalDeSaida"), QStringLiteral("ConhecimentoAEmbarcar"),
             QStringLiteral("ConhecimentoColeta"), QStringLiteral("ConhecimentoAFaturar"),
             QStringLiteral("ConhecimentoObservacao"), QStringLiteral("ConhecimentoHistoricoNova")},
            {}, {}, {QLatin1String(ProviderConhecimento)}};
}

db::ProviderDef providerDeResponsavelPeloFrete()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderResponsavelPeloFrete);
    def.sql = textoLanc(consulta::ResponsavelPeloFrete);
    def.readOnly = true;
    return def;
}

db::ProviderDef providerDeMostrarColeta()
{
    // No sql is set, since the statement arrives as the command text. The detail stays fixed, so
    // whatever is sent has to return FilialLancamento and Controle for the observations to be
    // found.
    db::ProviderDef def;
    def.name = QLatin1String(ProviderMostrarColeta);
    def.allowCommandText = true;   // the save sets the sender's pending pickups as the command
    def.readOnly = true;
    def.details = {DetailDef{QStringLiteral("SQLDataSet_MostrarColetaObs"), textoLanc(consulta::ObservacoesDaColeta),
                             {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                              {QStringLiteral("Controle"), QStringLiteral("Controle")}},
                             {}}};
    return def;
}

void semeiaLancamento(db::Connection &c)
{
    // Outside the demo database nothing is written, so sample customers and prices never mix with
    // real data.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // chaves names the columns that identify a row, and each must also appear in colunas with its
    // value. The lists colunas and valores are matched by position.
    auto ins = [&](const char *tabela, const QStringList &chaves, const QStringList &colunas, const QVariantList &valores) {
        db::insertIfMissing(c, QLatin1String(tabela), chaves, colunas, valores);
    };
    ins("ConhecimentoProduto", {QStringLiteral("CodigoDoProduto")}, {QStringLiteral("CodigoDoProduto"), QStringLiteral("Descricao")},
        {QStringLiteral("00000"), QStringLiteral("DIVERSOS")});
    // The table is kept per branch, so each demo branch needs its own row under the same code
    // "001".
    for (const char *filial : {"01", "02"})
        ins("TABELAPAGAMENTOAUTONOMOS", {QStringLiteral("Filial"), QStringLiteral("Codigo")},
            {QStringLiteral("Filial"), QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Diaria")},
            {QLatin1String(filial), QStringLiteral("001"), QStringLiteral("TRUCK DIARIA"), 350.0});
    ins("OCORRENCIACLIENTE", {QStringLiteral("Cnpj")}, {QStringLiteral("Cnpj")}, {QStringLiteral("77.889.900/0001-66")});
    ins("CNPJQueNaoDeveReduzir", {QStringLiteral("Cnpj")}, {QStringLiteral("Cnpj")}, {QStringLiteral("61.234.567/0001-17")});
    ins("FilialRedespacho", {QStringLiteral("FilialOrigem"), QStringLiteral("FilialDestino")},
        {QStringLiteral("FilialOrigem"), QStringLiteral("FilialDestino"), QStringLiteral("CnpjRedespacho")},
        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("33.445.566/0001-86")});
    const QStringList sped{QStringLiteral("CodigoDoErro"), QStringLiteral("Sped"), QStringLiteral("Descricao"), QStringLiteral("ReEnvia")};
    const QStringList chaveSped{QStringLiteral("CodigoDoErro"), QStringLiteral("Sped")};
    // These three rows feed the lock in recusaDoConhecimento: 100 and 101 forbid sending again and
    // so lock the bill, while 225 allows it. "Ambos" is accepted beside "CT-e" by the lookup
    // there.
    ins("SpedErros", chaveSped, sped,
        {QStringLiteral("100"), QStringLiteral("CT-e"), QStringLiteral("Autorizado o uso do CT-e"), QStringLiteral("NAO")});
    ins("SpedErros", chaveSped, sped,
        {QStringLiteral("101"), QStringLiteral("Ambos"), QStringLiteral("Cancelamento homologado"), QStringLiteral("NAO")});
    ins("SpedErros", chaveSped, sped,
        {QStringLiteral("225"), QStringLiteral("Ambos"), QStringLiteral("Falha no Schema XML"), QStringLiteral("SIM")});
    tx.commit();
}

} // namespace cv::invoices::server

namespace {

void registraServidorLancamento(cv::appserver::Server &, cv::appserver::DbService *database)
{
    using namespace cv::invoices::server;
    // Providers, rules and seed rows all need the database, so without one the module adds
    // nothing.
    if (!database)
        return;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QString cadastro = QLatin1String(cv::remote::identity::OperacionalCadastro.progId);
    database->providers(operacional).add(providerDeConhecimento());
    database->providers(operacional).add(providerDeResponsavelPeloFrete());
    database->providers(cadastro).add(providerDeMostrarColeta());
    // The two rules complement each other: this one asks whether the stored bill may still change,
    // the next one which provider is writing.
    database->addTableRule(regraDoConhecimentoTravado());
    database->addTableRule(regraDoConhecimentoSoPeloProvider());
    auto c = database->database().acquire();
    semeiaLancamento(*c);
}

} // namespace

CV_SERVER_MODULE(invoices, registraServidorLancamento)
