/*
 * Maps the ledger's invoices, bills, entries, history and billing queue to SQL run on the caller's
 * connection. leFatura loads an invoice as one tree and registers it in m_travadas; ultimaLinha
 * and insereHistorico then share that list, so the last history line is fetched once and kept
 * current in memory. The write methods store what they are handed and check no business rule.
 * proximoNumeroDeFatura stands apart from the class and draws invoice numbers from a counter per
 * company and series.
 */
#include "billing/server/RazaoNoBanco.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billing/Consultas.h"
#include "billing/server/Parametros.h"

namespace cv::billing::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

using namespace parametro;

// Builds the invoice from two queries: one header row, then rows that pair bills with their
// entries. Without a header it returns false before `f` is touched, so the caller's object keeps
// its former content.
bool RazaoNoBanco::leFatura(const ChaveDaFatura &chave, Fatura &f)
{
    const data::DataPacket cab = m_c.query(QString::fromUtf8(sql::LeFatura), daFatura(chave));
    if (cab.rows.isEmpty())
        return false;
    f = Fatura{};
    f.chave = chave;
    f.valorDaFatura = cab.rows[0].value(0).toDouble();
    f.desconto = cab.rows[0].value(1).toDouble();
    f.refaturado = cab.rows[0].value(2).toDouble();
    f.situacao = t(cab.rows[0].value(3));
    const data::DataPacket linhas = m_c.query(QString::fromUtf8(sql::LeDuplicatas), daFatura(chave));
    // From here the invoice counts as held, so ultimaLinha will not lock it again. The first row
    // also brings the last history line in column 19; with no rows that value stays unset and
    // ultimaLinha queries it when asked.
    travada(chave);
    if (!linhas.rows.isEmpty())
        travadaJa(chave)->ultimaLinha = t(linhas.rows.first().value(19));
    QVariant ordemLida;
    for (const data::Row &r : linhas.rows) {
        // A bill starts where column 0 changes, so its rows must arrive together. Bill "1" with
        // two entries comes as two rows: the first appends the bill and an entry, the second just
        // an entry. The isEmpty test covers a first row whose value equals the still unset
        // ordemLida.
        if (f.duplicatas.isEmpty() || r.value(0) != ordemLida) {
            ordemLida = r.value(0);
            Duplicata d;
            d.ordem = t(r.value(0));
            d.vencimento = r.value(1).toDateTime();
            d.liquidacao = r.value(2).toDateTime();
            d.valorDaDuplicata = r.value(3).toDouble();
            d.saldo = r.value(4).toDouble();
            d.desconto = r.value(5).toDouble();
            d.situacao = t(r.value(6));
            d.portador = t(r.value(7));
            d.banco = t(r.value(8));
            d.arquivoRemessa = t(r.value(9));
            d.identificacaoDaOcorrencia = t(r.value(10));
            d.geraRemessa = t(r.value(11));
            f.duplicatas.append(d);
        }
        // A null entry number marks a bill that has no entries yet: the bill stays, with an empty
        // list.
        if (r.value(12).isNull())
            continue;
        Lancamento l;
        l.ordemDeLancamento = t(r.value(12));
        l.codigo = t(r.value(13));
        l.processamento = r.value(14).toDateTime();
        l.data = r.value(15).toDateTime();
        l.debito = r.value(16).toDouble();
        l.credito = r.value(17).toDouble();
        // Any text other than "SIM", null included, reads as not reversed; insereLancamento writes
        // the same "SIM" and "NAO".
        l.estornado = t(r.value(18)) == QLatin1String("SIM");
        f.duplicatas.last().lancamentos.append(l);
    }
    return true;
}

// The result points into m_travadas, so an append can invalidate it: look it up again after
// calling travada. Null means the invoice is not registered as held.
RazaoNoBanco::Travada *RazaoNoBanco::travadaJa(const ChaveDaFatura &chave)
{
    for (Travada &x : m_travadas)
        if (x.chave == chave)
            return &x;
    return nullptr;
}

void RazaoNoBanco::travada(const ChaveDaFatura &chave)
{
    if (!travadaJa(chave))
        m_travadas.append({chave, {}});
}

void RazaoNoBanco::insereLancamento(const ChaveDaFatura &chave, const QString &ordem, const Lancamento &l)
{
    m_c.execUnread(QString::fromUtf8(sql::InsereLancamento),
             daFatura(chave) + Params{p("Ordem", ordem), p("OrdemDeLancamento", l.ordemDeLancamento), p("CodigoDeLancamento", l.codigo),
                                      quando("DataDoProcessamento", l.processamento), quando("DataDoLancamento", l.data),
                                      p("Debito", l.debito), p("Credito", l.credito),
                                      p("Estornado", QLatin1String(l.estornado ? "SIM" : "NAO"))});
}

void RazaoNoBanco::marcaEstornado(const ChaveDaFatura &chave, const QString &ordem, const QString &ordemDeLancamento)
{
    m_c.execUnread(QString::fromUtf8(sql::MarcaEstornado),
             daFatura(chave) + Params{p("Ordem", ordem), p("OrdemDeLancamento", ordemDeLancamento)});
}

// Due date, bearer, bank and remittance file are read by leFatura but not bound here, so changing
// them in the Duplicata does not store them through this call.
void RazaoNoBanco::gravaDuplicata(const ChaveDaFatura &chave, const Duplicata &d)
{
    // Empty text is bound as a typed null, so a cleared occurrence or remittance flag is not
    // stored as an empty string. An invalid settlement date becomes null in the same way, through
    // `quando`.
    const auto textoOuNulo = [](const char *nome, const QString &s) {
        return s.isEmpty() ? Param{QLatin1String(nome), QVariant(QMetaType(QMetaType::QString))} : p(nome, s);
    };
    m_c.execUnread(QString::fromUtf8(sql::GravaDuplicata),
             daFatura(chave) + Params{p("Ordem", d.ordem), p("ValorDaDuplicata", d.valorDaDuplicata), p("Saldo", d.saldo),
                                      p("Desconto", d.desconto), p("SituacaoDaDuplicata", d.situacao), quando("Liquidacao", d.liquidacao),
                                      textoOuNulo("IdentificacaoDaOcorrencia", d.identificacaoDaOcorrencia),
                                      textoOuNulo("GeraRemessa", d.geraRemessa)});
}

void RazaoNoBanco::gravaFatura(const Fatura &f)
{
    m_c.execUnread(QString::fromUtf8(sql::GravaFatura), daFatura(f.chave) + Params{p("Desconto", f.desconto), p("Refaturado", f.refaturado),
                                                                           p("SituacaoDaFatura", f.situacao)});
}

QString RazaoNoBanco::ultimaLinha(const ChaveDaFatura &chave)
{
    // an invoice this transaction already holds is not locked a second time, nor its last line
    // read again once known
    Travada *ja = travadaJa(chave);
    // The optional separates "not read yet" from "read, and there is no history": an empty string
    // is a known answer too and is returned without a query.
    if (ja && ja->ultimaLinha)
        return *ja->ultimaLinha;
    // A count of zero means no invoice row was locked. Nothing is registered then, and the line
    // read below is returned without being remembered. After travada the pointer must be fetched
    // again, since it was null before the append.
    if (!ja && db::lockRow(m_c, QStringLiteral("CONTARECEBER"), daFatura(chave)) > 0) {
        travada(chave);
        ja = travadaJa(chave);
    }
    const QString ultima = t(m_c.scalar(QString::fromUtf8(sql::UltimaLinha), daFatura(chave)));
    if (ja)
        ja->ultimaLinha = ultima;
    return ultima;
}

void RazaoNoBanco::insereHistorico(const ChaveDaFatura &chave, const QString &linha, const QString &texto, const QString &)
{
    // The remembered line moves on with the insert, so the next ultimaLinha call returns this one.
    // If none was known it stays unset, and that call reads the table instead.
    if (Travada *ja = travadaJa(chave); ja && ja->ultimaLinha)
        ja->ultimaLinha = linha;
    // the session's user is named in the text the method writes; the row itself has no column for it
    m_c.execUnread(QString::fromUtf8(sql::InsereHistorico), daFatura(chave) + Params{p("Linha", linha), p("Observacao", texto),
                                                                             p("Sistema", QStringLiteral("SIM")),
                                                                             quando("UltimaAlteracao", m_agora)});
}

bool RazaoNoBanco::naFila(const QString &filial, const QString &controle)
{
    return !m_c.query(QString::fromUtf8(sql::NaFila), doConhecimento(filial, controle)).rows.isEmpty();
}

// Just the document's key is bound, no invoice key, so the query itself cannot leave a particular
// invoice out of the answer.
bool RazaoNoBanco::faturadoPorOutra(const QString &filial, const QString &controle)
{
    return !m_c.query(QString::fromUtf8(sql::FaturadoPorAlguma), doConhecimento(filial, controle)).rows.isEmpty();
}

void RazaoNoBanco::tiraDaFila(const QString &filial, const QString &controle)
{
    m_c.exec(QString::fromUtf8(sql::TiraDaFila), doConhecimento(filial, controle));
}

void RazaoNoBanco::poeNaFila(const QString &filial, const QString &controle)
{
    m_c.exec(QString::fromUtf8(sql::PoeNaFila), doConhecimento(filial, controle));
}

// Updates the link between invoice and document, and inserts it when the update touched no row.
// Calling it again for the same pair therefore changes the status instead of adding a second link.
void RazaoNoBanco::gravaVinculo(const ChaveDaFatura &chave, const QString &filial, const QString &controle, const QString &situacao)
{
    const Params k = daFatura(chave) + doConhecimento(filial, controle) + Params{p("Situacao", situacao)};
    if (m_c.exec(QString::fromUtf8(sql::MudaVinculo), k) == 0)
        m_c.exec(QString::fromUtf8(sql::InsereVinculo), k);
}

// Gives an empty string when the query finds no code for that bank and description.
QString RazaoNoBanco::codigoDaOcorrencia(const QString &banco, const QString &descricao)
{
    return t(m_c.scalar(QString::fromUtf8(sql::OcorrenciaDoBanco), {p("Banco", banco), p("Descricao", descricao)}));
}

QString proximoNumeroDeFatura(db::Connection &c, const QString &empresa, const QString &serie)
{
    const QString contador = QStringLiteral("FATURA.%1.%2").arg(empresa.trimmed(), serie.trimmed());
    const Params grupo{p("Empresa", empresa), p("SerieDaFatura", serie)};
    // invoices stored before the counter (imports, hand entry) are passed, never numbered again
    const qint64 maior = t(c.scalar(QString::fromUtf8(sql::MaiorFatura), grupo)).toLongLong();
    db::advanceCounter(c, contador, maior);
    const qint64 n = db::nextFreeNumber(c, contador, db::NumberedColumn{QStringLiteral("CONTARECEBER"), QStringLiteral("Fatura"), 8, grupo});
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

} // namespace cv::billing::server
