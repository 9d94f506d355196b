/*
 * Turns a cash-flow data set into a banded report, with the differences between models held as
 * data rather than code. membroDoFluxo declares a model's heads, groups, line texts and amount
 * rule; the constructor copies the rows into m_linhas, merging neighbours where the model asks for
 * it, and fills the bands with closures that look up their text while printing. Those closures
 * share m_atual, the index of the current line, and the running sums. The detail band advances
 * both, group headers look one line ahead and footers read the line just printed, so the result
 * depends on the order of the bands.
 */
#include "finance/reports/FluxoDeCaixaRelatorios.h"

#include "finance/cash/Dinheiro.h"
#include "finance/cash/FolhaDoExtrato.h"
#include "platform/print/RowSource.h"
#include "shell/Config.h"

namespace cv::finance::relatorios {

using namespace cv::finance::caixa::extrato;
using cv::finance::caixa::deDezMilesimos;
using cv::finance::caixa::emDezMilesimos;
using data::DataPacket;
using data::Row;
using print::ReportItem;

namespace {

// Millimetres. The amount columns end at 215 + 30 = 245 and 247 + 30 = 277, so the second closes
// exactly on the right edge, with 2 mm between the two. The last text column is stretched up to
// ColunaDaReceita, so moving that changes its width too.
constexpr double LarguraDoFluxo = 277, ColunaDaReceita = 215, ColunaDaDespesa = 247, LarguraDoValor = 30;

// The field is found by name at each call, so one closure serves both the packet as received and
// m_linhas, which has three more fields. p must be the packet that r belongs to.
QVariant valorDoFluxo(const DataPacket &p, const Row &r, const char *campo) { return r.value(p.indexOf(QLatin1String(campo))); }
// A null value comes out as empty text and padding is dropped; the emptiness tests and key
// comparisons below rely on both.
QString textoDoFluxo(const DataPacket &p, const Row &r, const char *campo) { return valorDoFluxo(p, r, campo).toString().trimmed(); }
LinhaDoFluxo campoDoFluxo(const char *campo)
{
    // Keeps the bare pointer, not a copy of the name, so campo must outlive the report; a string
    // literal does.
    return [campo](const DataPacket &p, const Row &r) { return textoDoFluxo(p, r, campo); };
}
LinhaDoFluxo diaDoFluxo(const char *campo)
{
    // A missing date is an invalid QDate, whose toString is empty, so the cell stays blank.
    return [campo](const DataPacket &p, const Row &r) { return valorDoFluxo(p, r, campo).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); };
}
LinhaDoFluxo rotuloDoFluxo(const char *prefixo, const char *campo)
{
    return [prefixo, campo](const DataPacket &p, const Row &r) { return QString::fromUtf8(prefixo) + textoDoFluxo(p, r, campo); };
}

// A filled series marks a receivable, a blank one a payable. The amount's column, the overdue code
// and the cell left blank by valorDaLinha follow this one test, so they agree with each other.
bool aReceber(const DataPacket &p, const Row &r) { return !textoDoFluxo(p, r, "SerieDaFatura").isEmpty(); }

QString documentoDoFluxo(const DataPacket &p, const Row &r)
{
    // Chave wins when filled. Otherwise three fields are joined: 1, 250 and A give "1-250-A", and
    // a blank part leaves its hyphen in place.
    const QString chave = textoDoFluxo(p, r, "Chave");
    if (!chave.isEmpty())
        return chave;
    return textoDoFluxo(p, r, "FilialTransacao") + QLatin1Char('-') + textoDoFluxo(p, r, "ChaveAcesso") + QLatin1Char('-')
           + textoDoFluxo(p, r, "SerieDaFatura");
}

// A receivable's open balance under "RECEITA", a payable's under "DESPESA".
std::pair<qint64, qint64> saldoDaParcela(const DataPacket &p, const Row &r)
{
    // Whole ten-thousandths keep the later sums exact: 12.5 becomes 125000, and adding many rows
    // gathers no binary rounding.
    const qint64 v = emDezMilesimos(valorDoFluxo(p, r, "Saldo").toDouble());
    return aReceber(p, r) ? std::pair{v, qint64(0)} : std::pair{qint64(0), v};
}
// By the account's type; another type shows nothing and adds nothing.
std::pair<qint64, qint64> totalPorTipo(const DataPacket &p, const Row &r)
{
    const qint64 v = emDezMilesimos(valorDoFluxo(p, r, "TotalPorConta").toDouble());
    // The comparison is case-sensitive, so "Entradas" would count as another type.
    const QString tipo = textoDoFluxo(p, r, "Tipo");
    if (tipo == QLatin1String("ENTRADAS"))
        return {v, 0};
    if (tipo == QLatin1String("SAIDAS"))
        return {0, v};
    return {0, 0};
}
std::function<std::pair<qint64, qint64>(const DataPacket &, const Row &)> ambosOsLados(const char *receita, const char *despesa)
{
    // For rows that carry both amounts in separate fields; the row's type plays no part, so both
    // sides may be filled.
    return [receita, despesa](const DataPacket &p, const Row &r) {
        return std::pair{emDezMilesimos(valorDoFluxo(p, r, receita).toDouble()), emDezMilesimos(valorDoFluxo(p, r, despesa).toDouble())};
    };
}

// The second head stands at 40, where the lines of the models using this list begin; move them
// together.
const QList<std::pair<const char *, double>> CabecalhosSinteticos{{"CENTRO DE CUSTO", 0}, {"CONTA CONTABIL", 40}};

NivelDoFluxo centroDoFuturo(const char *descricao)
{
    // The group breaks on Custo, while the text comes from a field whose name depends on the data
    // set: "DescricaoCussto" for the analytic models, "DescricaCusto" for the grouped ones. It is
    // a look-up key, so the spelling must match the data set letter for letter.
    return {"Custo", {{0, campoDoFluxo("ContaCusto")}, {40, campoDoFluxo(descricao)}}, rotuloDoFluxo("SUB-TOTAL CENTRO DE CUSTO ", descricao)};
}
NivelDoFluxo centroDoConsolidado(const char *numero)
{
    // The break is on CentroDeCusto whatever the model; only the field shown at the left changes,
    // ContaCC for the analytic one and CentroDeCusto for the others.
    return {"CentroDeCusto", {{0, campoDoFluxo(numero)}, {40, campoDoFluxo("DescricaoCC")}}, rotuloDoFluxo("SUB-TOTAL CENTRO DE CUSTO ", "DescricaoCC")};
}

} // namespace

// Each supported case fills a member and returns it; a value outside the cases gives nothing. The
// named classes in the header dereference the result without a test, so a combination used by one
// of them must keep returning a member.
std::optional<MembroDoFluxo> membroDoFluxo(bool futuro, ModeloDoFluxo modelo)
{
    // titulo has no default, so a new case must set it. It must set valores too: the constructor
    // calls it for each row, and an empty std::function throws.
    MembroDoFluxo m;
    m.futuro = futuro;
    m.analitico = modelo == ModeloDoFluxo::Analitico || modelo == ModeloDoFluxo::SuperAnalitico;
    if (futuro) {
        switch (modelo) {
        case ModeloDoFluxo::Analitico:
            m.titulo = "RELATÓRIO ANALÍTICO DE FLUXO DE CAIXA";
            m.vencidos = true;
            m.colunas = {{"CENTRO CUSTO", 0},          {"CONTA CONTABIL", 22},    {"DOCUMENTO", 44},       {"PARCELA", 84},
                         {"CLIENTE/FORNECEDOR", 102}, {"DATA DOCUMENTO", 167}, {"DATA VENCIMENTO", 191}};
            // The heads at 0 and 22 stand over the texts of the group headers, not of the line.
            // From 44 to 191 the x values in linha repeat those in colunas, so change both lists
            // together.
            m.niveis = {centroDoFuturo("DescricaoCussto"),
                        {"Id", {{22, campoDoFluxo("DescricaoSecundaria")}}, rotuloDoFluxo("SUB-TOTAL ", "DescricaoSecundaria")},
                        {"Conta", {{22, campoDoFluxo("ContaConta")}, {60, campoDoFluxo("DescricaoConta")}}, rotuloDoFluxo("SUB-TOTAL ", "DescricaoConta")}};
            m.linha = {{44, documentoDoFluxo}, {84, campoDoFluxo("Ordem")}, {102, campoDoFluxo("ClienteFornecedor")},
                       {167, diaDoFluxo("DataVendaCompra")}, {191, diaDoFluxo("Vencimento")}};
            m.valores = saldoDaParcela;
            return m;
        case ModeloDoFluxo::SuperAnalitico:
            m.titulo = "RELATÓRIO SUPER ANALÍTICO DE FLUXO DE CAIXA";
            m.vencidos = true;
            m.colunas = {{"CENTRO DE CUSTO", 0}, {"CONTA CONTABIL", 22}, {"CLIENTE/FORNECEDOR", 44}, {"DOCUMENTO", 100},
                         {"PARCELA", 140},       {"DATA DOCUMENTO", 160}, {"DATA VENCIMENTO", 187}};
            // Conta has an empty footer label, so it prints a heading without a sub-total. The
            // name "ClienteFornecedor" is also what the constructor looks for when it colours a
            // group heading.
            m.niveis = {centroDoFuturo("DescricaoCussto"),
                        {"Conta", {{22, campoDoFluxo("ContaConta")}, {60, campoDoFluxo("DescricaoConta")}}, {}},
                        {"ClienteFornecedor", {{44, campoDoFluxo("ClienteFornecedor")}}, [](const DataPacket &, const Row &) { return QStringLiteral("TOTAL"); }}};
            m.linha = {{100, documentoDoFluxo}, {140, campoDoFluxo("Ordem")}, {160, diaDoFluxo("DataVendaCompra")}, {187, diaDoFluxo("Vencimento")}};
            m.valores = saldoDaParcela;
            return m;
        case ModeloDoFluxo::SemiSintetico:
            m.titulo = "RELATÓRIO SEMI-SINTÉTICO DE FLUXO DE CAIXA";
            m.colunas = CabecalhosSinteticos;
            m.niveis = {centroDoFuturo("DescricaCusto"),
                        {"IdSecundaria", {{22, campoDoFluxo("DescricaoSecundaria")}}, rotuloDoFluxo("SUB-TOTAL ", "DescricaoSecundaria")}};
            // Rows with equal Custo, IdSecundaria and Id become one line: an ENTRADAS row of 100
            // followed by a SAIDAS row of 40 prints once, with 100.00 under RECEITA and 40.00
            // under DESPESA.
            m.chaveDaLinha = "Id";
            m.linha = {{40, campoDoFluxo("Conta")}, {80, campoDoFluxo("Descricao")}};
            m.valores = totalPorTipo;
            return m;
        case ModeloDoFluxo::Sintetico:
            m.titulo = "RELATÓRIO SINTÉTICO DE FLUXO DE CAIXA";
            m.colunas = CabecalhosSinteticos;
            m.niveis = {centroDoFuturo("DescricaCusto")};
            // One step coarser than the semi-synthetic model: what is a group there is the line
            // here.
            m.chaveDaLinha = "IdSecundaria";
            m.linha = {{40, campoDoFluxo("DescricaoSecundaria")}};
            m.valores = totalPorTipo;
            return m;
        case ModeloDoFluxo::SuperSintetico:
            m.titulo = "RELATÓRIO SUPER SINTÉTICO DE FLUXO DE CAIXA";
            // Without levels or a key, each row is a line and "TOTAL GERAL" is the only sum.
            m.colunas = {{"CENTRO DE CUSTO", 0}};
            m.linha = {{0, campoDoFluxo("ContaCusto")}, {40, campoDoFluxo("Descricao")}};
            m.valores = totalPorTipo;
            return m;
        }
        return std::nullopt;
    }
    // The consolidated models leave vencidos false, so they have no overdue colours or totals.
    switch (modelo) {
    case ModeloDoFluxo::SuperAnalitico: return std::nullopt;
    case ModeloDoFluxo::Analitico:
        m.titulo = "RELATÓRIO ANALÍTICO DE FLUXO DE CAIXA ";
        m.colunas = {{"CENTRO CUSTO", 0},          {"CONTA CONTABIL", 22}, {"DOCUMENTO", 44}, {"PARCELA", 84},
                     {"CLIENTE/FORNECEDOR", 102}, {"DATA LANÇAMENTO", 185}};
        m.niveis = {centroDoConsolidado("ContaCC"),
                    {"ContaPrincipal", {{22, campoDoFluxo("DescricaoContaPrincipal")}}, rotuloDoFluxo("SUB-TOTAL ", "DescricaoContaPrincipal")},
                    {"Conta", {{22, campoDoFluxo("ContaPC")}, {60, campoDoFluxo("DescricaoPC")}}, {}}};
        m.linha = {{44, campoDoFluxo("Documento")},
                   {84, [](const DataPacket &p, const Row &r) {
                        // CROrdem is preferred and CPOrdem used only when it is blank; with both
                        // blank the cell is empty.
                        const QString cr = textoDoFluxo(p, r, "CROrdem");
                        return cr.isEmpty() ? textoDoFluxo(p, r, "CPOrdem") : cr;
                    }},
                   {102, campoDoFluxo("ClienteFornecedorTransacao")},
                   {185, diaDoFluxo("Data")}};
        m.valores = ambosOsLados("Credito", "Debito");
        return m;
    case ModeloDoFluxo::SemiSintetico:
        m.titulo = "RELATÓRIO SEMI-SINTÉTICO DE FLUXO DE CAIXA";
        m.colunas = CabecalhosSinteticos;
        m.niveis = {centroDoConsolidado("CentroDeCusto"),
                    {"ContaPrincipal", {{22, campoDoFluxo("DescricaoContaPrincipal")}}, rotuloDoFluxo("SUB-TOTAL ", "DescricaoContaPrincipal")}};
        m.chaveDaLinha = "ContaPC";
        m.linha = {{40, campoDoFluxo("ContaPC")}, {80, campoDoFluxo("DescricaoPC")}};
        m.valores = ambosOsLados("Receita", "Despesa");
        return m;
    case ModeloDoFluxo::Sintetico:
        m.titulo = "RELATÓRIO SINTÉTICO DE FLUXO DE CAIXA";
        m.colunas = CabecalhosSinteticos;
        m.niveis = {centroDoConsolidado("CentroDeCusto")};
        m.chaveDaLinha = "ContaPrincipal";
        m.linha = {{40, campoDoFluxo("DescricaoContaPrincipal")}};
        m.valores = ambosOsLados("Receita", "Despesa");
        return m;
    case ModeloDoFluxo::SuperSintetico:
        m.titulo = "RELATÓRIO SUPER SINTÉTICO DE FLUXO DE CAIXA";
        m.colunas = {{"CENTRO DE CUSTO", 0}};
        m.linha = {{0, campoDoFluxo("CentroDeCusto")}, {40, campoDoFluxo("DescricaoCC")}};
        m.valores = ambosOsLados("Receita", "Despesa");
        return m;
    }
    return std::nullopt;
}

// Members are destroyed in reverse order of declaration: m_rep, then the row source it points to,
// then m_linhas. Keep that order in the class, or the report would outlive its source.
TForm_FluxoDeCaixaFamilia::~TForm_FluxoDeCaixaFamilia() = default;

// dados, cab and c are read only during construction; printing works on m_linhas. The closures
// hold this, which stays valid because the class can be neither copied nor moved.
TForm_FluxoDeCaixaFamilia::TForm_FluxoDeCaixaFamilia(MembroDoFluxo membro, const DataPacket &dados, const CabecalhoDoFluxo &cab,
                                                     const shell::TConfig &c, const QDate &hoje, const QDateTime &agora)
    : m_membro(std::move(membro)), m_hoje(hoje)
{
    // one line per row, or per value of the line's group: a row that shares it adds its amounts
    m_linhas.fields = dados.fields;
    // The amount cells hold qint64 ten-thousandths and are read back with toLongLong. _Vencido
    // must stay last, because the group header fetches it with last().
    m_linhas.fields << data::FieldDef{QStringLiteral("_Receita"), data::FieldType::Float} << data::FieldDef{QStringLiteral("_Despesa"), data::FieldType::Float}
                    << data::FieldDef{QStringLiteral("_Vencido"), data::FieldType::Integer};
    // The added cells are reached by position: with 12 original fields they are 12, 13 and 14.
    // Each row must therefore have exactly one cell per field of dados.
    const int iReceita = int(dados.fields.size()), iDespesa = iReceita + 1, iVencido = iReceita + 2;
    // The values of the enclosing levels are part of the key, so the same account under another
    // cost centre starts a new line.
    const auto chave = [&](const Row &r) {
        QStringList k;
        for (const NivelDoFluxo &n : m_membro.niveis)
            k << textoDoFluxo(dados, r, n.campo);
        k << textoDoFluxo(dados, r, m_membro.chaveDaLinha);
        return k;
    };
    QStringList anterior;
    for (const Row &r : dados.rows) {
        const auto [receita, despesa] = m_membro.valores(dados, r);
        const QStringList k = m_membro.chaveDaLinha ? chave(r) : QStringList();
        // Only the previous row is compared, so rows that belong together must arrive adjacent:
        // keys A, B, A give three lines. The isEmpty test keeps last() off an empty list.
        if (m_membro.chaveDaLinha && !m_linhas.rows.isEmpty() && k == anterior) {
            // Only the amounts change; texts and overdue code stay those of the first row. The
            // models with overdue codes have no chaveDaLinha, so they never come through here.
            Row &linha = m_linhas.rows.last();
            linha[iReceita] = linha[iReceita].toLongLong() + receita;
            linha[iDespesa] = linha[iDespesa].toLongLong() + despesa;
            continue;
        }
        anterior = k;
        Row linha = r;
        int vencido = 0;
        // The comparison is strict: with m_hoje on 10 March, an instalment due on the 9th is
        // overdue and one due on the 10th is not. Code 1 is an overdue receivable, 2 an overdue
        // payable, 0 anything else.
        if (m_membro.vencidos && valorDoFluxo(dados, r, "Vencimento").toDateTime().date() < m_hoje)
            vencido = aReceber(dados, r) ? 1 : 2;
        linha << QVariant(receita) << QVariant(despesa) << QVariant(vencido);
        m_linhas.rows << linha;
    }
    // Made from the merged lines, not from dados, so that the report steps through the same rows
    // that m_atual counts.
    m_fonte = std::make_unique<print::PacketRowSource>(m_linhas);
    // One pair per level, under the same index as in niveis; empty for a model without groups.
    m_somas = QList<std::pair<qint64, qint64>>(m_membro.niveis.size(), {0, 0});

    m_rep.setup = print::PageSetup::a4(true);
    m_rep.setup.title = m_membro.analitico ? QString::fromUtf8("Relatório de Fluxo de Caixa") : QString::fromUtf8("Relatório Sintético de Fluxo de Caixa");
    m_rep.setData(m_fonte.get());
    m_rep.setClock(agora);
    m_rep.beforePrint = [this] {
        m_atual = -1;
        for (auto &s : m_somas)
            s = {0, 0};
        m_total = m_vencido = {0, 0};
    };
    const double W = LarguraDoFluxo;
    auto &h = m_rep.columnHeader.items;
    h << rotulo(c.RazaoSocial.trimmed(), 0, 0, 160, 9, true)
      << rotulo(QStringLiteral("Impresso em ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), W - 70, 0, 70, 7, false, Qt::AlignRight)
      << rotulo(QStringList{c.TipoDeEndereco.trimmed(), c.Endereco.trimmed(), c.Numero.trimmed()}.join(QLatin1Char(' ')), 0, 5, 160)
      << ReportItem::systemData({}, QRectF(W - 40, 5, 40, 4), print::SystemData::PageNumber, QString::fromUtf8("Página"));
    // Acts on the page number just appended; an item inserted before this statement would take the
    // alignment instead.
    h.last().align = Qt::AlignRight | Qt::AlignTop;
    h << rotulo(c.Cidade.trimmed() + QLatin1Char(' ') + c.Uf.trimmed(), 0, 9, 160)
      << rotulo(QString::fromUtf8("Período de  ") + dataDoPeriodo(cab.inicioDoFluxo()) + QStringLiteral(" a ") + dataDoPeriodo(cab.fimDoFluxo()),
                W - 70, 9, 70, 7, false, Qt::AlignRight)
      << rotulo(QString::fromUtf8(m_membro.titulo), 0, 13, W, 11, true, Qt::AlignHCenter)
      << rotulo(m_membro.futuro ? QStringLiteral("(FUTURO)") : QStringLiteral("(CONSOLIDADO)"), 0, 18, W, 8, true, Qt::AlignHCenter)
      << rotulo(QStringLiteral("CENTRO DE CUSTO ") + cab.itemDoCentro().trimmed() + QStringLiteral(" - Conta ") + cab.rotuloDaConta().trimmed(), 0, 22,
                W, 7, false, Qt::AlignHCenter)
      << ReportItem::line(QRectF(0, 26.5, W, 0));
    for (int i = 0; i < m_membro.colunas.size(); ++i) {
        // A head reaches to the next one's x, the last one to 215: in the future analytic model
        // "PARCELA" gets 102 - 84 = 18 mm and "DATA VENCIMENTO" 215 - 191 = 24 mm.
        const double x = m_membro.colunas[i].second, fim = i + 1 < m_membro.colunas.size() ? m_membro.colunas[i + 1].second : ColunaDaReceita;
        h << rotulo(QString::fromUtf8(m_membro.colunas[i].first), x, 27.5, fim - x, 6, true);
    }
    h << rotulo(QStringLiteral("RECEITA"), ColunaDaReceita, 27.5, LarguraDoValor, 6, true, Qt::AlignRight)
      << rotulo(QStringLiteral("DESPESA"), ColunaDaDespesa, 27.5, LarguraDoValor, 6, true, Qt::AlignRight) << ReportItem::line(QRectF(0, 31.5, W, 0));
    m_rep.columnHeader.heightMm = 33;
    m_rep.columnHeader.enabled = true;

    const auto texto = [this](int deslocamento, LinhaDoFluxo f) {
        // Evaluated when the band prints, not here. A position outside the lines gives empty text,
        // which covers an empty data set and a look past the end.
        return [this, deslocamento, f](const print::RowSource *) {
            const int i = m_atual + deslocamento;
            return i >= 0 && i < m_linhas.rows.size() ? f(m_linhas, m_linhas.rows[i]) : QString();
        };
    };
    const auto dinheiro = [](qint64 v) { return valorDaFolha(deDezMilesimos(v)); };
    for (int n = 0; n < m_membro.niveis.size(); ++n) {
        const NivelDoFluxo &nivel = m_membro.niveis[n];
        print::Group g;
        g.field = QLatin1String(nivel.campo);
        g.header.heightMm = 4.5;
        // the header comes before its first line: that line is the next one
        for (const auto &[x, f] : nivel.cabecalho)
            g.header.items << expressao(x, 0.5, 110, texto(1, f), Qt::AlignLeft, true);
        if (m_membro.vencidos && QLatin1String(nivel.campo) == QLatin1String("ClienteFornecedor"))
            g.header.beforePrint = [this](print::Band &b) {
                // The heading takes its colour from the group's first line alone, even if later
                // lines differ.
                const int i = m_atual + 1;
                const int v = i < m_linhas.rows.size() ? m_linhas.rows[i].last().toInt() : 0;
                for (ReportItem &it : b.items)
                    it.font.color = v == 1 ? QColor(Qt::blue) : v == 2 ? QColor(Qt::red) : QColor(Qt::black);
                return true;
            };
        if (nivel.rodape) {
            // the footer comes once the group's last line printed
            g.footer.heightMm = 5;
            // m_atual still points at the group's last line here, hence offset 0. The RECEITA
            // amount must stay ahead of the DESPESA one, whose evaluation clears both sums.
            g.footer.items << expressao(22, 0.5, 180, texto(0, nivel.rodape), Qt::AlignLeft, true)
                           << expressao(ColunaDaReceita, 0.5, LarguraDoValor, [this, n, dinheiro](const print::RowSource *) { return dinheiro(m_somas[n].first); },
                                        Qt::AlignRight, true)
                           << expressao(ColunaDaDespesa, 0.5, LarguraDoValor,
                                        [this, n, dinheiro](const print::RowSource *) {
                                            const QString s = dinheiro(m_somas[n].second);
                                            m_somas[n] = {0, 0};   // the next group starts again
                                            return s;
                                        },
                                        Qt::AlignRight, true);
        } else {
            // Nothing prints the sum of a level without a label; the hook below only clears it.
            g.footer.enabled = false;
            g.footer.beforePrint = [this, n](print::Band &) {
                m_somas[n] = {0, 0};
                return false;
            };
        }
        m_rep.groups << g;
    }

    m_rep.detail.heightMm = 4;
    const int iR = iReceita, iD = iDespesa, iV = iVencido;
    m_rep.detail.beforePrint = [this, iR, iD, iV](print::Band &b) {
        // This is the only place that advances the index, and the items of the band read it
        // afterwards. Advancing it elsewhere would shift texts and sums against the rows.
        ++m_atual;
        if (m_atual >= m_linhas.rows.size())
            return false;
        const Row &r = m_linhas.rows[m_atual];
        const qint64 receita = r[iR].toLongLong(), despesa = r[iD].toLongLong();
        // A line is added to each level directly, so clearing an inner sum leaves the outer ones
        // intact. With three levels, a receipt of 100.00 adds 1000000 to three sums and to
        // m_total.
        for (auto &s : m_somas) {
            s.first += receita;
            s.second += despesa;
        }
        m_total.first += receita;
        m_total.second += despesa;
        const int v = r[iV].toInt();
        // Overdue amounts are counted here in addition to m_total, not taken out of it.
        if (v == 1)
            m_vencido.first += receita;
        else if (v == 2)
            m_vencido.second += despesa;
        // The same items serve line after line and keep their last colour, so black has to be set
        // again as well.
        for (ReportItem &it : b.items)
            it.font.color = v == 1 ? QColor(Qt::blue) : v == 2 ? QColor(Qt::red) : QColor(Qt::black);
        return true;
    };
    for (int i = 0; i < m_membro.linha.size(); ++i) {
        // Spaced like the heads but 1 mm narrower, so that neighbouring texts do not touch: 102 -
        // 84 - 1 = 17 mm.
        const double x = m_membro.linha[i].first, fim = i + 1 < m_membro.linha.size() ? m_membro.linha[i + 1].first : ColunaDaReceita;
        m_rep.detail.items << expressao(x, 0, fim - x - 1, texto(0, m_membro.linha[i].second));
    }
    // an amount the row's type leaves out prints nothing
    const auto valorDaLinha = [this](int coluna, bool receita) {
        return [this, coluna, receita](const print::RowSource *) {
            if (m_atual < 0 || m_atual >= m_linhas.rows.size())
                return QString();
            const Row &r = m_linhas.rows[m_atual];
            const QString v = valorDaFolha(deDezMilesimos(r[coluna].toLongLong()));
            if (!m_membro.futuro)
                return v;   // the cash book's both amounts, as they come
            // Here the side decides, not the amount: a receivable with a zero balance prints 0.00
            // under RECEITA and leaves DESPESA blank.
            if (m_membro.analitico)
                return receita == aReceber(m_linhas, r) ? v : QString();
            // In the grouped models the amount decides: a merged line may show both sides, and a
            // zero prints nothing.
            return r[coluna].toLongLong() != 0 ? v : QString();
        };
    };
    m_rep.detail.items << expressao(ColunaDaReceita, 0, LarguraDoValor, valorDaLinha(iReceita, true), Qt::AlignRight)
                       << expressao(ColunaDaDespesa, 0, LarguraDoValor, valorDaLinha(iDespesa, false), Qt::AlignRight);

    m_rep.summary.enabled = true;
    // The two overdue rows sit at 5.5 and 9.5 and need the taller band; without them the content
    // ends with the total at 1.5.
    m_rep.summary.heightMm = m_membro.vencidos ? 14 : 6;
    // m_total is fed line by line rather than from the group sums, so it also holds for models
    // without groups and is untouched when footers clear theirs.
    m_rep.summary.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotulo(QStringLiteral("TOTAL GERAL"), 22, 1.5, 80, 7, true)
                        << expressao(ColunaDaReceita, 1.5, LarguraDoValor, [this, dinheiro](const print::RowSource *) { return dinheiro(m_total.first); },
                                     Qt::AlignRight, true)
                        << expressao(ColunaDaDespesa, 1.5, LarguraDoValor, [this, dinheiro](const print::RowSource *) { return dinheiro(m_total.second); },
                                     Qt::AlignRight, true);
    if (m_membro.vencidos)
        m_rep.summary.items << rotulo(QStringLiteral("VALOR A RECEBER VENCIDO"), 22, 5.5, 80, 7, true)
                            << expressao(ColunaDaReceita, 5.5, LarguraDoValor,
                                         [this, dinheiro](const print::RowSource *) { return dinheiro(m_vencido.first); }, Qt::AlignRight, true)
                            << rotulo(QStringLiteral("VALOR A PAGAR VENCIDO"), 22, 9.5, 80, 7, true)
                            << expressao(ColunaDaDespesa, 9.5, LarguraDoValor,
                                         [this, dinheiro](const print::RowSource *) { return dinheiro(m_vencido.second); }, Qt::AlignRight, true);
    m_rep.pageFooter.enabled = true;
    m_rep.pageFooter.heightMm = 5;
    m_rep.pageFooter.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotulo(c.Site.trimmed(), 0, 1, W, 6, false, Qt::AlignHCenter);
}

// The object is of the base class, not of one of the header's named classes, which add only a
// constructor; a caller that needs such a type must construct it directly.
std::unique_ptr<TForm_FluxoDeCaixaFamilia> relatorioDoFluxo(bool futuro, ModeloDoFluxo modelo, const DataPacket &dados, const CabecalhoDoFluxo &cab,
                                                            const shell::TConfig &config, const QDate &hoje, const QDateTime &agora)
{
    std::optional<MembroDoFluxo> m = membroDoFluxo(futuro, modelo);
    if (!m)
        return nullptr;
    return std::make_unique<TForm_FluxoDeCaixaFamilia>(std::move(*m), dados, cab, config, hoje, agora);
}

} // namespace cv::finance::relatorios
