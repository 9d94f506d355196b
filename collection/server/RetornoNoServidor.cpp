/*
 * Imports a bank's return file and settles the duplicatas it reports as paid.
 * processaArquivoRetornoBanco parses the content, registers its hash so the same file cannot enter
 * twice, and passes the details in file order to aplica. That method finds the duplicata by key or
 * by nosso número, checks that the file's bank can hold it, makes the settlement through billing
 * and writes the 'RETORNO' row. processaRetornoBanco records a single detail without settling. It
 * all runs on the caller's connection, and an exception halfway leaves the rollback of earlier
 * details to the caller.
 */
#include "collection/server/RetornoNoServidor.h"

#include "appserver/db/Database.h"
#include "billing/RegrasDoRecebimento.h"
#include "billing/server/BaixaDeFatura.h"
#include "collection/NossoNumero.h"
#include "collection/RetornoDoBanco.h"
#include "platform/data/Provider.h"
#include "platform/text/DateFormat.h"

#include <QCryptographicHash>

#include <algorithm>
#include <optional>

namespace cv::collection::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Does not return; whatever was written before it has to be undone by the caller.
[[noreturn]] void recusaDoRetorno(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

Param par(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// A missing date is bound as a null that still has the date type. A valid one becomes midnight
// UTC, and since storing and searching both go through here, a repeated occurrence matches.
Param diaDoRetorno(const char *n, QDate d)
{
    return d.isValid() ? Param{QLatin1String(n), QDateTime(d, QTime(0, 0), Qt::UTC), FieldType::DateTime}
                       : Param{QLatin1String(n), QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime};
}

constexpr auto NaoLocalizada = "FATURA NAO LOCALIZADA NA BASE DE DADOS";

// One line of the answer. baixou is "SIM" when the detail settled the duplicata and "NAO"
// otherwise.
struct Linha {
    QString empresa, fatura, serie, ordem, baixou, ocorrencia;
};

// What is known of the duplicata a detail points to. The default value, with achou false, stands
// for not found.
struct Achada {
    bool achou = false;
    QString cliente, portador;
    double saldo = 0;
    bool jaAplicada = false;   // this bank's occurrence on that date is already among its rows
    // what says whether the file's bank can hold the title
    QString empresa, bancoDaConta, agencia, contaCorrente, nossoNumero;
    bool impressaOuRemetida = false;
};

// The series is named Serie here, so SQL that uses these parameters must say :Serie.
Params chaveDe(const DetalheDoRetorno &d)
{
    return {par("Empresa", d.empresa), par("Fatura", d.fatura), par("Serie", d.serie), par("Ordem", d.ordem)};
}

// The "RETORNO" rows of the duplicata that already hold this bank's occurrence on that date.
QString retornosIguais(const DetalheDoRetorno &d)
{
    // Returns SQL from the table name onwards, for use after "from" both in a subselect and in a
    // statement of its own. A detail without a date needs "is null", since an equals test against
    // null matches no row.
    return QStringLiteral("CONTARECEBERDUPLICATAREMRET where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:Serie and "
                          "Ordem=:Ordem and TipoDeOcorrencia='RETORNO' and Banco=:Banco and CodigoDaOcorrencia=:Codigo and ")
        + (d.dataDaOcorrencia.isValid() ? QStringLiteral("DataDaOcorrencia=:Data") : QStringLiteral("DataDaOcorrencia is null"));
}

// The parameters that belong to retornosIguais; the two have to change together.
Params doRetornoIgual(const DetalheDoRetorno &d, const QString &banco)
{
    return chaveDe(d) + Params{par("Banco", banco), par("Codigo", d.ocorrencia), diaDoRetorno("Data", d.dataDaOcorrencia)};
}

// The duplicata, its bearer account and whether the detail is already on it, in one statement.
Achada porChave(db::Connection &c, const DetalheDoRetorno &d, const QString &banco)
{
    // The account is left joined, so a duplicata whose bearer is unknown is still found, with an
    // empty bank that recusaDaDuplicata then turns down.
    const data::DataPacket r = c.query(
        QStringLiteral("Select C.RazaoSocial, CRD.Portador, CRD.Saldo, (Select Count(*) from ") + retornosIguais(d)
            + QStringLiteral("), CRD.Empresa, Cta.Banco, Cta.Agencia, Cta.ContaCorrente, CRD.NossoNumero, CRD.SituacaoImpressaoBloqueto, "
                             "CRD.DataDaRemessa, (Select Count(*) from CONTARECEBERDUPLICATAREMRET where Empresa=:Empresa and "
                             "Fatura=:Fatura and SerieDaFatura=:Serie and Ordem=:Ordem and TipoDeOcorrencia='REMESSA') from "
                             "CONTARECEBER CR, CLIENTE C, CONTARECEBERDUPLICATA CRD left join CONTABANCARIA Cta on "
                             "(Cta.CodigoDaConta=CRD.Portador) where CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and "
                             "CR.SerieDaFatura=CRD.SerieDaFatura and CR.Cnpj=C.Cnpj and CRD.Empresa=:Empresa and CRD.Fatura=:Fatura "
                             "and CRD.SerieDaFatura=:Serie and CRD.Ordem=:Ordem"),
        doRetornoIgual(d, banco));
    // A blank client name also counts as not found, which sends aplica on to the search by nosso
    // número.
    if (r.rows.isEmpty() || r.rows.first().value(0).toString().trimmed().isEmpty())
        return {};
    const data::Row &l = r.rows.first();
    const auto t = [&l](int i) { return l.value(i).toString().trimmed(); };
    // Filled by position, so the order of the select columns and of the first fields of Achada
    // both matter here.
    Achada a{true, t(0), t(1), l.value(2).toDouble(), l.value(3).toLongLong() > 0};
    a.empresa = t(4);
    a.bancoDaConta = t(5);
    a.agencia = t(6);
    a.contaCorrente = t(7);
    a.nossoNumero = t(8);
    // The same three signs gravarNossoNumero uses: printed status, remittance date or a 'REMESSA'
    // row.
    a.impressaOuRemetida = t(9) == QLatin1String(BloquetoImpresso) || !l.value(10).isNull() || l.value(11).toLongLong() > 0;
    return a;
}

// An agency or account as a number: what precedes its digit's dash, digits only; -1 when blank.
qint64 numeroDaConta(const QString &texto)
{
    QString digitos;
    // "1234-5" gives 1234 and "12.345-6" gives 12345; the part after the first dash is ignored.
    for (QChar ch : texto.section(u'-', 0, 0))
        if (ch.isDigit())
            digitos += ch;
    return digitos.isEmpty() ? -1 : digitos.toLongLong();
}

// Compared as numbers, so leading zeros in the file make no difference. A blank agency or account
// in the file matches nothing, not even another blank.
bool mesmaConta(const DetalheDoRetorno &d, const QString &agencia, const QString &conta)
{
    const qint64 a = numeroDaConta(d.agencia), c = numeroDaConta(d.conta);
    return a >= 0 && c >= 0 && a == numeroDaConta(agencia) && c == numeroDaConta(conta);
}

// Stops before the last character, so "00123" becomes "123" and "000" becomes "0" rather than
// empty.
QString semZerosAEsquerda(const QString &n)
{
    qsizetype i = 0;
    while (i + 1 < n.size() && n.at(i) == u'0')
        ++i;
    return n.mid(i);
}

// Ambigua is kept apart from Nenhuma so that the answer can tell the user why nothing was applied.
enum class PeloNossoNumero { Nenhuma, Uma, Ambigua };

// The second look-up only where the layout gives a nosso número: among the duplicatas of the
// file's bank's accounts (of the account the layout names, where it names one), since each
// account numbers its own titles and two accounts of one bank may give the same number.
PeloNossoNumero porNossoNumero(db::Connection &c, DetalheDoRetorno &d, const QString &banco)
{
    if (d.nossoNumero.trimmed().isEmpty())
        return PeloNossoNumero::Nenhuma;
    const data::DataPacket r = c.query(
        QStringLiteral("Select CRD.Empresa, CRD.Fatura, CRD.SerieDaFatura, CRD.Ordem, Cta.Agencia, Cta.ContaCorrente from "
                       "CONTARECEBERDUPLICATA CRD join CONTABANCARIA Cta on (Cta.CodigoDaConta=CRD.Portador) where "
                       "CRD.NossoNumero=:Numero and Cta.Banco=:Banco"),
        {par("Numero", d.nossoNumero.trimmed()), par("Banco", banco)});
    // The account test is made here and not in the SQL, because agency and account have to be
    // compared as numbers.
    QList<data::Row> achadas;
    for (const data::Row &l : r.rows)
        if (!d.nomeiaConta || mesmaConta(d, l.value(4).toString(), l.value(5).toString()))
            achadas << l;
    if (achadas.isEmpty())
        return PeloNossoNumero::Nenhuma;
    // With two candidates nothing shows which one was paid, so neither is chosen and the detail's
    // key stays as the file gave it.
    if (achadas.size() > 1)
        return PeloNossoNumero::Ambigua;
    const data::Row &l = achadas.first();
    // Writes the key found into the caller's detail; the second porChave and the rows saved later
    // depend on it.
    d.empresa = l.value(0).toString();
    d.fatura = l.value(1).toString();
    d.serie = l.value(2).toString();
    d.ordem = l.value(3).toString();
    return PeloNossoNumero::Uma;
}

// Why the file's bank cannot hold this duplicata (empty: it can). A title the bank never
// received, one of another bank or account, or a number other than the one it carries is never
// settled by a file a user hands in.
QString recusaDaDuplicata(const Achada &a, const DetalheDoRetorno &d, const QString &banco, const std::optional<QString> &empresaDaSessao)
{
    // An empty bank means the bearer account was not found, and that refuses as well.
    if (a.bancoDaConta.isEmpty() || a.bancoDaConta != banco.trimmed())
        return QStringLiteral("duplicata de outro banco");
    if (d.nomeiaConta && !mesmaConta(d, a.agencia, a.contaCorrente))
        return QStringLiteral("duplicata de outra conta");
    if (a.nossoNumero.isEmpty())
        return QString::fromUtf8("duplicata sem nosso número");
    if (!a.impressaOuRemetida)
        return QString::fromUtf8("bloqueto não impresso nem remetido");
    // A file that gives no number is accepted at this point. Leading zeros do not count, so
    // 00012345 in the file agrees with 12345 on the duplicata.
    if (!d.nossoNumero.trimmed().isEmpty() && semZerosAEsquerda(d.nossoNumero.trimmed()) != semZerosAEsquerda(a.nossoNumero))
        return QString::fromUtf8("nosso número diferente");
    if (empresaDaSessao && a.empresa != *empresaDaSessao)
        return QString::fromUtf8("empresa não permitida");
    return {};
}

// Linha is filled by the insert, so a null answer means there is no such row.
bool jaAplicada(db::Connection &c, const DetalheDoRetorno &d, const QString &banco)
{
    return !c.scalar(QStringLiteral("Select Linha from ") + retornosIguais(d), doRetornoIgual(d, banco)).isNull();
}

QString dataDoHistorico(QDate d) { return d.isValid() ? text::dateToStr(d) : QString(); }

// What each occurrence code of the file's bank means, read once per code and file.
struct OcorrenciasDoArquivo {
    struct Texto {
        QString descricao, tipo;
    };
    // The reference points into the hash, so it must not be kept across a later call that may
    // insert. Entries are keyed by code alone, which means one object may serve a single bank.
    const Texto &de(db::Connection &c, const QString &banco, const QString &codigo)
    {
        auto i = lidas.find(codigo);
        if (i != lidas.end())
            return *i;
        Texto t;
        // An unknown code leaves both texts empty and is remembered like that. With an empty type,
        // aplica reports the detail and writes nothing.
        const data::DataPacket oc = c.query(QStringLiteral("Select Descricao, TipoRetorno from BANCOOCORRENCIARETORNO where Banco=:Banco "
                                                           "and Codigo=:Codigo"),
                                            {par("Banco", banco), par("Codigo", codigo)});
        if (!oc.rows.isEmpty()) {
            t.descricao = oc.rows.first().value(0).toString().trimmed();
            t.tipo = oc.rows.first().value(1).toString().trimmed();
        }
        return *lidas.insert(codigo, t);
    }
    QHash<QString, Texto> lidas;
};

// Does not check for a repeated occurrence; both callers do that first. An empty file name is
// stored as null.
void gravaRetorno(db::Connection &c, const DetalheDoRetorno &d, const QString &banco, const QString &conta, const QString &nomeArquivo,
                  const Quem &quem)
{
    // the next line of the duplicata taken in the insert itself, and its answer never waited for
    c.execUnread(QStringLiteral("Insert into CONTARECEBERDUPLICATAREMRET (Empresa, Fatura, SerieDaFatura, Ordem, Linha, CodigoDaConta, "
                          "Banco, CodigoDaOcorrencia, TipoDeOcorrencia, DataDaOcorrencia, DebitoCreditoEmConta, DataDeProcessamento, "
                          "Usuario, ValorDaDespesa, OutrasDespesas, Iof, CodigoRejeicao1, CodigoRejeicao2, CodigoRejeicao3, "
                          "NomeArquivo) Select :Empresa, :Fatura, :Serie, :Ordem, Coalesce(Max(Linha), 0) + 1, :Conta, :Banco, :Codigo, "
                          "'RETORNO', :Data, :Credito, :Agora, :Usuario, :Tarifa, :Outras, :Iof, :M1, :M2, :M3, :Nome from "
                          "CONTARECEBERDUPLICATAREMRET where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:Serie and "
                          "Ordem=:Ordem"),
           chaveDe(d) + Params{par("Conta", conta), par("Banco", banco), par("Codigo", d.ocorrencia),
                               diaDoRetorno("Data", d.dataDaOcorrencia), diaDoRetorno("Credito", d.dataDoCredito),
                               Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}, par("Usuario", quem.login),
                               par("Tarifa", d.tarifa), par("Outras", d.outrasDespesas), par("Iof", d.iof), par("M1", d.motivos[0]),
                               par("M2", d.motivos[1]), par("M3", d.motivos[2]),
                               par("Nome", nomeArquivo.isEmpty() ? QVariant() : QVariant(nomeArquivo))});
}

// Handles one detail and returns its line of the answer. The detail is taken by value because the
// search by nosso número may replace its key. Refusals of a single title come back as text in the
// line and the import goes on; a failure in billing stops the whole file.
Linha aplica(db::Connection &c, DetalheDoRetorno d, const QString &banco, OcorrenciasDoArquivo &ocorrencias, const QString &nomeArquivo,
             const Quem &quem, const QString &filial, const std::optional<QString> &empresaDaSessao)
{
    // The key in the file has precedence; the nosso número is tried only when the key finds
    // nothing.
    Achada a = porChave(c, d, banco);
    PeloNossoNumero pelo = PeloNossoNumero::Nenhuma;
    if (!a.achou) {
        pelo = porNossoNumero(c, d, banco);
        if (pelo == PeloNossoNumero::Uma)
            a = porChave(c, d, banco);
    }
    // Built after both searches, so the answer shows the key found and not the one in the file.
    Linha l{d.empresa, d.fatura, d.serie, d.ordem, QStringLiteral("NAO"), QString()};
    const OcorrenciasDoArquivo::Texto &oc = ocorrencias.de(c, banco, d.ocorrencia);
    const QString &descricao = oc.descricao, &tipo = oc.tipo;
    // Cut to 100 characters, the size of the Ocorrencia column in the answer.
    l.ocorrencia = d.ocorrencia.trimmed().isEmpty() || d.empresa.trimmed().isEmpty()
                       ? QString::fromLatin1(NaoLocalizada)
                       : (d.ocorrencia + QStringLiteral(" - ") + descricao).left(100);
    // Adds the reason to the line and hands back a copy; returning it leaves the database
    // unchanged.
    const auto recusada = [&l](const QString &motivo) {
        l.ocorrencia = (l.ocorrencia + QStringLiteral(" (") + motivo + u')').left(100);
        return l;
    };
    if (pelo == PeloNossoNumero::Ambigua)
        return recusada(QString::fromUtf8("nosso número ambíguo"));
    if (!a.achou || (tipo != u"I" && tipo != u"C"))
        return l;
    if (const QString motivo = recusaDaDuplicata(a, d, banco, empresaDaSessao); !motivo.isEmpty())
        return recusada(motivo);
    // a detail that is already on the duplicata: nothing again, neither the receipt nor its row
    if (a.jaAplicada) {
        // Found through the stored rows, so it also catches a repeat within the same file: each
        // detail reads the database after the one before has written.
        l.ocorrencia = (l.ocorrencia + QStringLiteral(" (JA PROCESSADA)")).left(100);
        return l;
    }
    // A duplicata with no balance left skips the settlement but still gets its row. Comparing in
    // cents keeps a tiny floating-point remainder from counting as a balance.
    if (tipo == u"C" && billing::centavos(a.saldo) != 0) {
        billing::server::PedidoDeBaixa b;
        b.chave = {d.empresa.trimmed(), d.fatura.trimmed(), d.serie.trimmed()};
        b.ordem = d.ordem.trimmed();
        // Interest is part of the amount received: 100.00 paid plus 2.50 interest settles as
        // 102.50, and the type of settlement is chosen from that total against the balance.
        b.valor = d.valorPago + d.juros;
        b.tipo = billing::recebimento::tipoDaBaixa(b.valor, a.saldo, false);
        b.data = QDateTime(d.dataDaOcorrencia, QTime(0, 0), Qt::UTC);
        b.observacao = QStringLiteral("Retorno Banco %1 NO DIA %2 CREDITO EM CONTA EM %3")
                           .arg(descricao, dataDoHistorico(d.dataDaOcorrencia), dataDoHistorico(d.dataDoCredito));
        b.portador = a.portador;
        b.cliente = a.cliente;
        b.tarifa = d.tarifa;
        b.outrasDespesas = d.outrasDespesas;
        b.iof = d.iof;
        b.origem = QStringLiteral("A");
        b.banco = banco;
        b.ocorrencia = d.ocorrencia;
        if (d.dataDoCredito.isValid())
            b.dataDoCredito = QDateTime(d.dataDoCredito, QTime(0, 0), Qt::UTC);
        for (int i = 0; i < 3; ++i)
            b.motivos[i] = d.motivos[i];
        try {
            // An error from billing becomes a refusal that names the line of the file, and it ends
            // the import.
            billing::server::baixaFatura(c, b, {quem.login, filial, quem.agora});
        } catch (const billing::ErroDoRazao &e) {
            recusaDoRetorno(QStringLiteral("Linha %1: %2").arg(d.linha).arg(e.mensagem()));
        }
        // Set only after billing has accepted the settlement.
        l.baixou = QStringLiteral("SIM");
    }
    // the row ProcessaRetornoBanco writes, its checks made above
    gravaRetorno(c, d, banco, a.portador, nomeArquivo, quem);
    return l;
}

} // namespace

// Records one occurrence and settles nothing. An unknown duplicata is refused; an occurrence
// already stored for the same bank, code and date returns false and adds no row.
bool processaRetornoBanco(db::Connection &c, const DetalheDoRetorno &d, const QString &banco, const QString &nomeArquivo,
                          const Quem &quem)
{
    const data::DataPacket dup = c.query(QStringLiteral("Select Portador from CONTARECEBERDUPLICATA where Empresa=:Empresa and "
                                                        "Fatura=:Fatura and SerieDaFatura=:Serie and Ordem=:Ordem"),
                                         chaveDe(d));
    if (dup.rows.isEmpty())
        recusaDoRetorno(QStringLiteral("Duplicata %1-%2-%3-%4 não encontrada.")
                            .arg(d.empresa.trimmed(), d.fatura.trimmed(), d.serie.trimmed(), d.ordem.trimmed()));
    if (jaAplicada(c, d, banco))
        return false;
    gravaRetorno(c, d, banco, dup.rows.first().value(0).toString().trimmed(), nomeArquivo, quem);
    return true;
}

// Parses before anything is written, so an unreadable file is refused with nothing to undo. The
// answer holds one row per detail, including those that were not applied.
data::DataPacket processaArquivoRetornoBanco(db::Connection &c, const QString &nomeArquivo, const QByteArray &conteudo,
                                             const Quem &quem, const QString &filial)
{
    ArquivoDeRetorno arquivo;
    try {
        arquivo = leRetornoDoBanco(conteudo);
    } catch (const ErroDoRetorno &e) {
        recusaDoRetorno(e.mensagem);
    }
    // Taken over the content and not the name: a renamed copy is recognised, while one changed
    // byte makes it a different file.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());
    // Used twice: before the insert for the ordinary repeat, and again after a key violation, when
    // another session got in first.
    const auto recusaSeJaImportado = [&] {
        const data::DataPacket antes = c.query(
            QStringLiteral("Select DataDeImportacao, Usuario, NomeArquivo from RetornoBancoArquivo where Hash=:Hash"), {par("Hash", hash)});
        if (!antes.rows.isEmpty()) {
            const data::Row &r = antes.rows.first();
            recusaDoRetorno(QString::fromUtf8("Este arquivo de retorno já foi importado em %1 por %2 (%3). Nada foi gravado.")
                       .arg(r.value(0).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), r.value(1).toString().trimmed(),
                            r.value(2).toString().trimmed()));
        }
    };
    recusaSeJaImportado();
    // Drops the folders of either path style, so C:\ret\CB050301.RET is stored as CB050301.RET.
    const QString nome = nomeArquivo.section(u'/', -1).section(u'\\', -1).left(255);
    // first: a second workstation importing the same file at once stops on the key, and is
    // answered as a later repeat once the first one's import is in
    c.execScript(QStringLiteral("SAVEPOINT RetornoBancoArquivo"));
    try {
        c.exec(QStringLiteral("Insert into RetornoBancoArquivo (Hash, Banco, NomeArquivo, Usuario, DataDeImportacao) values (:Hash, "
                              ":Banco, :Nome, :Usuario, :Agora)"),
               {par("Hash", hash), par("Banco", arquivo.banco), par("Nome", nome), par("Usuario", quem.login),
                Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}});
    } catch (const db::DbError &e) {
        // Anything but a duplicate key is a genuine failure and goes to the caller unchanged.
        if (e.code() != QLatin1String("key-violation"))
            throw;
        // Undoes just the failed insert, so the transaction can go on to read who imported the
        // file.
        c.execScript(QStringLiteral("ROLLBACK TO SAVEPOINT RetornoBancoArquivo"));
        // Refuses with the other user's import if its row can now be read; if not, the original
        // violation is thrown again.
        recusaSeJaImportado();
        throw;
    }
    c.execScript(QStringLiteral("RELEASE SAVEPOINT RetornoBancoArquivo"));
    // a user below level "3" settles the titles of the session's branch's company only
    std::optional<QString> empresaDaSessao;
    // Levels are compared as text, and a blank one counts as below "3". A branch that is not found
    // gives an empty company, which no duplicata with a company matches.
    if (quem.nivel.trimmed() < QLatin1String("3"))
        empresaDaSessao = c.scalar(QStringLiteral("Select Empresa from FILIAL where Filial=:Filial"), {par("Filial", filial.trimmed())})
                              .toString()
                              .trimmed();
    QList<Linha> log;
    OcorrenciasDoArquivo ocorrencias;
    // Applied in file order, before the sorting, since an earlier detail can change the balance a
    // later one reads.
    for (const DetalheDoRetorno &d : arquivo.detalhes)
        log << aplica(c, d, arquivo.banco, ocorrencias, nome, quem, filial, empresaDaSessao);
    // Ordered by key for the answer. The stable sort keeps several occurrences of one duplicata in
    // the order of the file.
    std::stable_sort(log.begin(), log.end(), [](const Linha &a, const Linha &b) {
        return std::tie(a.empresa, a.fatura, a.serie, a.ordem) < std::tie(b.empresa, b.fatura, b.serie, b.ordem);
    });
    data::DataPacket r;
    // The rows below are filled by position and must follow these columns.
    r.fields = {{QStringLiteral("Empresa"), FieldType::String, 2},  {QStringLiteral("Fatura"), FieldType::String, 8},
                {QStringLiteral("Serie"), FieldType::String, 3},    {QStringLiteral("Ordem"), FieldType::String, 7},
                {QStringLiteral("Baixou"), FieldType::String, 3},   {QStringLiteral("Ocorrencia"), FieldType::String, 100}};
    for (const Linha &l : log)
        r.rows << data::Row{l.empresa, l.fatura, l.serie, l.ordem, l.baixou, l.ocorrencia};
    return r;
}

} // namespace cv::collection::server
