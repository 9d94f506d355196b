/*
 * Turns data packet rows into value structs and works out a holder's receipt entries from them.
 * The packet readers look fields up by name through a few small helpers, so an absent column
 * becomes an empty text or a zero instead of an error. The parameter readers supply what the
 * constructor stores, and the month reader supplies the totals that doTitular takes beside the
 * header. doTitular hands the withholding arithmetic to retencoesDoRecibo, copies the bases and
 * rates back into the header and builds the numbered entries. The object holds just parameters and
 * two dates, so one holder's result does not depend on another's.
 */
#include "contracts/rpa/GeraLancamentos.h"

#include "platform/text/NumberFormat.h"

namespace cv::contracts::rpa {

namespace {

using text::roundMoney;

// A field the packet does not have gives a null QVariant, which the two helpers below turn into an
// empty string and 0. A misspelt name therefore raises no error.
QVariant valor(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QVariant() : r.value(i);
}
QString texto(const data::DataPacket &p, const data::Row &r, const char *campo) { return valor(p, r, campo).toString().trimmed(); }
double numero(const data::DataPacket &p, const data::Row &r, const char *campo) { return valor(p, r, campo).toDouble(); }

// SQLite hands a Max() over a date column back as its stored text
QDateTime dataHora(const QVariant &v)
{
    if (v.isNull())
        return {};
    QDateTime d = v.toDateTime();
    // Text that Qt did not convert by itself: "2024-03-05 14:30:00.000" is cut to its first 19
    // characters and becomes "2024-03-05T14:30:00", which drops any fraction of a second.
    if (!d.isValid())
        d = QDateTime::fromString(v.toString().trimmed().left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    // Last attempt, for text that holds a readable date without a usable time: the first 10
    // characters are read as the date, at midnight. If this fails too, the result is an invalid
    // QDateTime.
    if (!d.isValid())
        d = QDateTime(QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate), QTime(0, 0));
    return d;
}

// The first row's numbers by field name; zeros when there is no row (an empty table).
std::vector<double> primeiraLinha(const data::DataPacket &p, std::initializer_list<const char *> campos)
{
    std::vector<double> out;
    // One value is pushed per name, in the order given and also when there is no row, so callers
    // may index the result up to the number of names they passed.
    for (const char *c : campos)
        out.push_back(p.rows.isEmpty() ? 0 : numero(p, p.rows.first(), c));
    return out;
}

// The comparison is case-sensitive: "SIM " counts as yes, while "Sim", "S" and an empty text count
// as no.
bool sim(const QString &s) { return s.trimmed() == QLatin1String("SIM"); }

} // namespace

// The cut to 20 characters comes before the trim, so leading blanks use up part of the 20.
QString titularDoCabecalho(const CabecalhoRPA &c) { return c.titular.left(20).trimmed(); }

bool titularNaoInformado(const CabecalhoRPA &c)
{
    const QString t = titularDoCabecalho(c);
    return t.isEmpty() || t == QLatin1String(NaoInformado) || c.nomeTitular.trimmed() == QLatin1String(NaoInformado);
}

GeraLancamentos::GeraLancamentos(ParametrosInss inss, ParametrosIrrf irrf, QDate corte, QDate hoje)
    : m_inss(inss), m_irrf(std::move(irrf)), m_corte(corte), m_hoje(hoje)
{
}

QDate GeraLancamentos::inicioDoMes() const { return QDate(m_corte.year(), m_corte.month(), 1); }
// An exclusive upper bound, to be compared with "less than". A cut-off of 15/12/2024 gives
// 01/01/2025, and times during the last day of the month still fall inside.
QDate GeraLancamentos::fimDoMes() const { return inicioDoMes().addMonths(1); }

QString GeraLancamentos::itemDaLista(const CabecalhoRPA &c) { return titularDoCabecalho(c) + QStringLiteral(" - ") + c.nomeTitular; }

std::vector<LancamentoRPA> GeraLancamentos::doTitular(CabecalhoRPA &c, const MesDoTitular &mes) const
{
    TitularDoRecibo t;
    t.bruto = c.valorBruto;
    // These flags state whether the holder is subject to each deduction. The amounts come from
    // retencoesDoRecibo.
    t.inss = sim(c.inssRecolhe);
    t.irrf = sim(c.irrfRecolhe);
    t.sestSenat = sim(c.sestSenatRecolhe);
    t.iss = sim(c.issRecolhe);
    t.aliquotaSestSenat = c.aliquotaSestSenat;
    t.aliquotaIss = c.aliquotaISS;
    t.dependentes = c.dependentes;
    t.valorAposentadoria = c.valorAposentadoria;
    t.nascimento = c.dataNascimento;
    const RetencoesDoRecibo r = retencoesDoRecibo(t, mes, m_inss, m_irrf, m_hoje);
    // The header is an output as well: whatever bases and rates it arrived with are overwritten
    // here, while the SEST/SENAT and ISS rates stay as they were read.
    c.baseCalculoINSS = r.baseInss;
    c.aliquotaINSS = r.aliquotaInss;
    c.baseCalculoSestSenat = r.baseSestSenat;
    c.baseCalculoIRRF = r.baseIrrf;
    c.aliquotaIRRF = r.aliquotaIrrf;

    const QString titular = titularDoCabecalho(c);
    std::vector<LancamentoRPA> out;
    const auto lanca = [&](const char *codigo, double debito, double credito, const QString &historico) {
        // The number is taken from the list size before the push, so a skipped deduction leaves no
        // gap: with service, IRRF and ISS the entries are "001", "002" and "003".
        out.push_back({titular, QStringLiteral("%1").arg(int(out.size()) + 1, 3, 10, QLatin1Char('0')), QLatin1String(codigo),
                       debito, credito, historico});
    };
    // The service credit has no condition, so the list has at least this entry, even when the
    // gross value is zero.
    lanca(CodigoServico, 0, c.valorBruto,
          QStringLiteral("VALOR DO SERVICO PRESTADO (ATE ") + m_corte.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(')'));
    // Deductions that come out as zero get no entry. The order of these tests fixes the sequence
    // numbers, which mesmosLancamentos compares, so changing it makes equal receipts look
    // different.
    if (r.inss > 0)
        lanca(CodigoInss, r.inss, 0, QStringLiteral("INSS"));
    if (r.irrf > 0)
        lanca(CodigoIrrf, r.irrf, 0, QStringLiteral("IRRF"));
    if (r.sestSenat > 0)
        lanca(CodigoSestSenat, r.sestSenat, 0, QStringLiteral("SEST/SENAT"));
    if (r.iss > 0)
        lanca(CodigoIss, r.iss, 0, QStringLiteral("ISS"));
    return out;
}

std::vector<CabecalhoRPA> cabecalhosDoPacote(const data::DataPacket &p)
{
    std::vector<CabecalhoRPA> out;
    for (const data::Row &r : p.rows) {
        CabecalhoRPA c;
        // Kept untrimmed, unlike the other texts, because titularDoCabecalho does its own cutting
        // and trimming.
        c.titular = valor(p, r, "titular").toString();
        c.nomeTitular = texto(p, r, "nometitular");
        c.valorBruto = numero(p, r, "ValorBruto");
        c.baseCalculoINSS = numero(p, r, "BaseCalculoINSS");
        c.aliquotaINSS = numero(p, r, "AliquotaINSS");
        c.baseCalculoIRRF = numero(p, r, "BaseCalculoIRRF");
        c.aliquotaIRRF = numero(p, r, "AliquotaIRRF");
        c.aliquotaISS = numero(p, r, "AliquotaISS");
        c.baseCalculoSestSenat = numero(p, r, "BaseCalculoSestSenat");
        c.aliquotaSestSenat = numero(p, r, "AliquotaSestSenat");
        c.dependentes = valor(p, r, "dependentes").toInt();
        c.valorAposentadoria = numero(p, r, "valoraposentadoria");
        c.dataNascimento = dataHora(valor(p, r, "datanascimento")).date();
        c.inssRecolhe = texto(p, r, "inssrecolhe");
        c.irrfRecolhe = texto(p, r, "irrfrecolhe");
        c.issRecolhe = texto(p, r, "issrecolhe");
        c.sestSenatRecolhe = texto(p, r, "sestsenatrecolhe");
        out.push_back(c);
    }
    return out;
}

std::vector<MovimentoRPA> movimentosDoPacote(const data::DataPacket &p)
{
    std::vector<MovimentoRPA> out;
    for (const data::Row &r : p.rows)
        out.push_back({texto(p, r, "titular"), texto(p, r, "filial"), texto(p, r, "serie"), texto(p, r, "relacaodeentrega"),
                       texto(p, r, "filiallancamento"), texto(p, r, "lancamento"), numero(p, r, "debito"), numero(p, r, "credito"),
                       dataHora(valor(p, r, "emissao"))});
    return out;
}

std::vector<LancamentoRPA> lancamentosDoPacote(const data::DataPacket &p)
{
    std::vector<LancamentoRPA> out;
    for (const data::Row &r : p.rows)
        out.push_back({texto(p, r, "Titular"), texto(p, r, "Sequencia"), texto(p, r, "CodigoDoLancamento"), numero(p, r, "Debito"),
                       numero(p, r, "Credito"), texto(p, r, "Historico")});
    return out;
}

ParametrosInss inssDoPacote(const data::DataPacket &p)
{
    // The indexes below follow the order of these names, so a new name belongs at the end.
    const std::vector<double> v = primeiraLinha(p, {"BaseDeCalculo", "Aliquota", "SalarioBaseMinimo", "SalarioBaseMaximo", "LimiteMaximo"});
    ParametrosInss i;
    i.baseDeCalculo = v[0];
    i.aliquota = v[1];
    i.salarioBaseMinimo = v[2];
    i.salarioBaseMaximo = v[3];
    i.limiteMaximo = v[4];
    return i;
}

ParametrosIrrf irrfDosPacotes(const data::DataPacket &irrf, const data::DataPacket &faixas)
{
    const std::vector<double> v = primeiraLinha(irrf, {"DeducaoDependente", "LimiteDeducaoEspecialAposentado", "ValorMinimoRetencao"});
    ParametrosIrrf i;
    i.deducaoDependente = v[0];
    i.limiteDeducaoEspecialAposentado = v[1];
    i.valorMinimoRetencao = v[2];
    // The brackets keep the order of the rows; nothing is sorted here.
    for (const data::Row &r : faixas.rows)
        i.faixas.push_back({numero(faixas, r, "Ate"), numero(faixas, r, "Aliquota"), numero(faixas, r, "Deduzir")});
    return i;
}

MesDoTitular mesDoPacote(const data::DataPacket &p)
{
    // IRRF comes before INSS here, and the values are passed on by position in that same order.
    const std::vector<double> v = primeiraLinha(p, {"servico", "irrf", "inss"});
    return {v[0], v[1], v[2]};
}

bool mesmosLancamentos(const std::vector<LancamentoRPA> &a, const std::vector<LancamentoRPA> &b)
{
    if (a.size() != b.size())
        return false;
    // Entries are compared position by position, so the same entries in another order count as
    // different. Holder and history take no part, and amounts are rounded first so that
    // floating-point residue does not matter.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].codigo != b[i].codigo || a[i].sequencia != b[i].sequencia || roundMoney(a[i].debito) != roundMoney(b[i].debito)
            || roundMoney(a[i].credito) != roundMoney(b[i].credito))
            return false;
    return true;
}

} // namespace cv::contracts::rpa
