/*
 * Turns one client's bills for a period into a printed movement report, from the criteria screen
 * through the server query to the page layout. Imprimir gathers the choices, sends them as
 * positional arguments and hands the rows to a ModeloDoMovimento, whose constructor lays out the
 * chosen model from a list of Coluna. While the report runs, the detail band's hook fills the
 * row's texts and adds to m_somas, which the branch footer and the summary read later. Those hooks
 * capture the model's `this`, so the model must stay alive and in place for the whole run.
 */
#include "reports/movimento/MovimentoComOcorrencia.h"

#include "reports/movimento/CamposDoMovimento.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace cv::reports {

namespace {

using print::Band;
using print::ReportItem;
using print::RowSource;

// Both the combo's extra entry and the value the choice is compared with, in Imprimir and in the
// layout. A different text in one of those places would send its first two characters as a branch
// code.
const QString TodasAsFiliais = QStringLiteral("TODAS FILIAIS");
const QString Traco = QStringLiteral(" - ");

// Where each sum is kept: the count last.
enum Soma { Volumes, Peso, PesoCubado, ValorDaNota, FretePeso, FreteValor, FretePedagio, FreteIcms, FreteTotal, FreteParceria, Quantidade, SemSoma };
// Entry n names the field added into sum n, so the order must follow Soma: entry 3 is
// "ValorDaNota" because ValorDaNota is 3. There are ten names and Quantidade is 10, which lets it
// serve as the loop bound; the count itself has no field.
const char *const CamposSomados[] = {"Volumes", "Peso", "PesoCubado", "ValorDaNota", "FretePeso", "FreteValor", "FretePedagio", "FreteIcms",
                                     "FreteTotal", "FreteParceria"};

// One column of a model: its title, box, the row's text and what its totals add.
struct Coluna {
    // Also the name of the printed item, and the stem of the names of its heading ("Titulo_Peso")
    // and totals ("SomaFilial_Peso", "Total_Peso").
    const char *nome;
    QString titulo;
    // Millimetres from the left edge of the band. Positions are absolute, so a column that is left
    // out leaves a gap and its neighbours do not move.
    double x, largura;
    std::function<QString(const RowSource &)> valor;
    // The sum printed under the column; SemSoma keeps the column out of the totals bands.
    Soma soma = SemSoma;
    // Formats the totals only. The row's own mask is already inside `valor`, so a change of format
    // has to be made in both.
    const char *mascara = "";
    bool soNaLinha = false;   // hidden on the totals-only model
    bool direita = false;
};

// The lambda copies the two pointers, not the characters, and runs long after the constructor has
// returned. Pass string literals, or other text that outlives the report.
std::function<QString(const RowSource &)> campo(const char *nome, const char *mascara = "")
{
    return [=](const RowSource &r) { return print::displayText(r.value(QLatin1String(nome)), QLatin1String(mascara)); };
}

// The counterpart of campo for dates, through dataDoMovimento, so an empty date prints as a dash.
std::function<QString(const RowSource &)> data(const char *nome)
{
    return [=](const RowSource &r) { return dataDoMovimento(r.value(QLatin1String(nome))); };
}

QString aparado(const RowSource &r, const QString &campo) { return r.value(campo).toString().trimmed(); }

// The party printed beside the bill: which of sender and consignee the client is not.
QString prefixoDaContraparte(const RowSource &r, const QString &movimento)
{
    // The answer is also a stem for field names: callers build "Cnpj" + it, it + "Cidade" and it +
    // "UF". These strings must therefore match the row's fields, not just read well.
    if (movimento == QLatin1String("REMETENTE"))
        return QStringLiteral("Destinatario");
    if (movimento == QLatin1String("DESTINATARIO"))
        return QStringLiteral("Remetente");
    // With the client as freight payer the side is settled bill by bill. If payer and sender have
    // the same CNPJ the consignee is printed; if they differ, because the consignee or a third
    // party pays, the sender is. Both are trimmed first, so padding does not count as a
    // difference.
    return aparado(r, QStringLiteral("CnpjResponsavelPeloFrete")) != aparado(r, QStringLiteral("CnpjRemetente")) ? QStringLiteral("Remetente")
                                                                                                                 : QStringLiteral("Destinatario");
}

// Ratio of two sums; blank when the divisor is zero.
QString razao(double a, double b, const char *mascara)
{
    // The zero test comes before the division, so a report without weight or note value shows an
    // empty indicator and not an infinity. For example 300 over 1500 gives 0.2, then formatted by
    // the mask.
    return b == 0 ? QString() : print::displayText(a / b, QLatin1String(mascara));
}

print::FontSpec fonte(double tamanho, bool negrito = false)
{
    print::FontSpec f;
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}

} // namespace

// Packs the series names into a one-column packet, one row for each name, so the whole choice
// travels as a single argument of the server call. Two checked series make two rows; an empty list
// makes a packet with the field and no rows.
data::DataPacket seriesDoMovimento(const QStringList &series)
{
    data::DataPacket p;
    data::FieldDef f;
    f.name = QStringLiteral("SerieDoConhecimento");
    f.size = 12;
    p.fields << f;
    for (const QString &s : series)
        p.rows << data::Row{s};
    return p;
}

// Name of the other party, preceded by its CNPJ and a dash when `comCnpj` is set. Both are read
// with the same prefix, so number and name belong to the same party.
QString contraparteDoMovimento(const RowSource &r, const QString &movimento, bool comCnpj)
{
    const QString p = prefixoDaContraparte(r, movimento);
    const QString nome = aparado(r, p);
    return comCnpj ? aparado(r, QStringLiteral("Cnpj") + p) + Traco + nome : nome;
}

// City of the other party, with " - " and its state when `comUf` is set. The models that have a UF
// column of their own ask for the city alone.
QString destinoDoMovimento(const RowSource &r, const QString &movimento, bool comUf)
{
    const QString p = prefixoDaContraparte(r, movimento);
    const QString cidade = aparado(r, p + QStringLiteral("Cidade"));
    return comUf ? cidade + Traco + aparado(r, p + QStringLiteral("UF")) : cidade;
}

// State of the other party, chosen by the same rule as the name and the city, so the three columns
// of a line agree.
QString ufDoMovimento(const RowSource &r, const QString &movimento)
{
    return aparado(r, prefixoDaContraparte(r, movimento) + QStringLiteral("UF"));
}

QString dataDoMovimento(const QVariant &v)
{
    // A null or unreadable value converts to an invalid date here, which the test below turns into
    // a dash.
    const QDate d = v.toDateTime().date();
    // an empty date, or the zero date the old database kept for one
    if (!d.isValid() || d == QDate(1899, 12, 30))
        return Traco;
    return text::formatDate(u"dd/MM/yyyy", d);
}

// The row source is made over the member m_linhas, not over the parameter, and the report is then
// given a plain pointer to that source. The model therefore has to live as long as the report is
// prepared or shown.
ModeloDoMovimento::ModeloDoMovimento(const data::DataPacket &linhas, const EscolhasDoMovimentoNovo &e, const QDateTime &agora)
    : m_linhas(linhas), m_e(e), m_fonte(std::make_unique<print::PacketRowSource>(m_linhas))
{
    relatorio.setData(m_fonte.get());
    // The clock comes from the caller; Imprimir passes the server's date and hour, not the
    // workstation's.
    relatorio.setClock(agora);
    // Models 0 and 2 share one column layout and the wide paper, and put the CNPJ and the state
    // into the text columns. Model 2 differs in printing totals without the lines.
    const bool freteComCnpj = e.modelo == 0 || e.modelo == 2;
    const bool sintetico = e.modelo == 2;
    const QString movimento = e.movimento;
    // These three lambdas copy `movimento` and the flag, because they are called row by row after
    // the constructor's locals are gone.
    const auto contraparte = [=](const RowSource &r) { return contraparteDoMovimento(r, movimento, freteComCnpj); };
    const auto destino = [=](const RowSource &r) { return destinoDoMovimento(r, movimento, freteComCnpj); };
    const auto uf = [=](const RowSource &r) { return ufDoMovimento(r, movimento); };
    // Pointers to literals, which exist for the whole program, so the column lambdas may keep
    // them.
    const char *peso = "#######0.000", *valor = "##,###,##0.00", *frete = "###,##0.00";
    QList<Coluna> colunas;
    // Usable width in millimetres: 277 of the 297 of a landscape A4, raised to 320 for the wide
    // paper. Rules, the heading's halves and the page number are placed from it, and the last
    // column ends on it.
    double largura = 277;
    if (freteComCnpj) {
        // The size is given upright and turned by `landscape`, so the 340 side becomes the width;
        // the columns use 320 of it.
        relatorio.setup.paperMm = QSizeF(210, 340);
        relatorio.setup.landscape = true;
        largura = 320;
        colunas = {{"RemetenteDestinatario", QString::fromUtf8("Remetente/Destinatário"), 0, 50, contraparte, SemSoma, "", true},
                   {"Destino", QStringLiteral("Destino"), 50, 30, destino, SemSoma, "", true},
                   {"Conhecimento", QStringLiteral("Ctrc/Cont"), 80, 16, campo("Conhecimento"), Quantidade},
                   {"Volumes", QStringLiteral("Vol"), 96, 8, campo("Volumes", "0"), Volumes, "0", false, true},
                   {"Peso", QStringLiteral("Peso"), 104, 16, campo("Peso", peso), Peso, peso, false, true},
                   {"PesoCubado", QStringLiteral("P Cubado"), 120, 16, campo("PesoCubado", peso), PesoCubado, peso, false, true},
                   {"ValorDaNota", QStringLiteral("Vlr da Nota"), 136, 20, campo("ValorDaNota", valor), ValorDaNota, valor, false, true}};
        // The optional freight columns have reserved places: the three parts take 156 to 198, Icms
        // 198 to 212, the total 212 to 228 and the partnership 228 to 242. Any combination fits
        // without overlap before the issue date at 244.
        if (e.opcao)
            colunas += QList<Coluna>{{"FretePeso", QStringLiteral("F Peso"), 156, 14, campo("FretePeso", frete), FretePeso, frete, false, true},
                                     {"FreteValor", QStringLiteral("F Valor"), 170, 14, campo("FreteValor", frete), FreteValor, frete, false, true},
                                     {"FretePedagio", QString::fromUtf8("F Pedágio"), 184, 14, campo("FretePedagio", frete), FretePedagio, frete,
                                      false, true}};
        if (e.icms)
            colunas += Coluna{"FreteIcms", QStringLiteral("Icms"), 198, 14, campo("FreteIcms", frete), FreteIcms, frete, false, true};
        // The flag is negative: checking "Sem Frete" removes the column. The freight is still
        // summed, since the detail hook adds the fields whether or not they have a column.
        if (!e.semFrete)
            colunas += Coluna{"FreteTotal", QStringLiteral("Vlr Do Frete"), 212, 16, campo("FreteTotal", frete), FreteTotal, frete, false, true};
        if (e.parceria)
            colunas += Coluna{"FreteParceria", QStringLiteral("F Parceria"), 228, 14, campo("FreteParceria", frete), FreteParceria, frete,
                              false, true};
        colunas += QList<Coluna>{{"Emissao", QString::fromUtf8("Dt Emissão"), 244, 15, data("DataDeEmissao"), SemSoma, "", true},
                                 {"DataDeEntrega", QStringLiteral("Dt Entrega"), 259, 15, data("DataDeEntrega"), SemSoma, "", true},
                                 {"CifFob", QStringLiteral("Mod"), 274, 8, campo("CifFob"), SemSoma, "", true},
                                 {"NotaFiscal", QStringLiteral("Nota Fiscal"), 282, 38, campo("NotaFiscal")}};
    } else if (e.modelo == 1) {
        // Columns run to 265 + 12 = 277, the whole A4 width. The state has its own column, so the
        // destination shows the city alone.
        relatorio.setup = print::PageSetup::a4(true);
        colunas = {{"RemetenteDestinatario", QString::fromUtf8("Remetente/Destinatário"), 0, 50, contraparte},
                   {"Destino", QStringLiteral("Destino"), 50, 28, destino},
                   {"UF", QStringLiteral("UF"), 78, 7, uf},
                   {"Conhecimento", QStringLiteral("Ctrc/Cont"), 85, 16, campo("Conhecimento"), Quantidade},
                   {"Peso", QStringLiteral("Peso"), 101, 16, campo("Peso", peso), Peso, peso, false, true},
                   {"ValorDaNota", QStringLiteral("Vlr da Nota"), 117, 20, campo("ValorDaNota", valor), ValorDaNota, valor, false, true},
                   {"NotaFiscal", QStringLiteral("Notas Fiscais"), 139, 30, campo("NotaFiscal")},
                   {"Emissao", QString::fromUtf8("Dt Emissão"), 169, 15, data("DataDeEmissao")},
                   {"DataDeEntrega", QStringLiteral("Dt Entrega"), 184, 15, data("DataDeEntrega")},
                   {"Ocorrencia", QString::fromUtf8("Dt Ocorrência"), 199, 16, data("DataDaOcorrencia")},
                   {"CodigoDaOcorrencia", QString::fromUtf8("Código"), 215, 12, campo("CodigoDaOcorrencia")},
                   {"Descricao", QString::fromUtf8("Descrição"), 227, 38, campo("Descricao")},
                   {"Dias", QStringLiteral("Dias Atraso"), 265, 12, campo("Dias", "0"), SemSoma, "", false, true}};
    } else {
        relatorio.setup = print::PageSetup::a4(true);
        // The branch column is needed only when the lines come from several branches; for a single
        // one the heading names it. The remaining columns start at 18 in both cases, so the first
        // 18 millimetres stay blank without it.
        const bool todas = e.filialFiltro == TodasAsFiliais;
        if (todas)
            colunas += Coluna{"Filial", QStringLiteral("Filial"), 0, 18,
                              [](const RowSource &r) { return aparado(r, QStringLiteral("FilialLancamento")) + Traco + aparado(r, QStringLiteral("Sigla")); }};
        colunas += QList<Coluna>{{"RemetenteDestinatario", QString::fromUtf8("Remetente/Destinatário"), 18, 45, contraparte},
                                 {"Destino", QStringLiteral("Destino"), 63, 25, destino},
                                 {"UF", QStringLiteral("UF"), 88, 6, uf},
                                 {"Conhecimento", QStringLiteral("Ctrc/Cont"), 94, 16, campo("Conhecimento"), Quantidade},
                                 {"Volumes", QStringLiteral("Vol"), 110, 8, campo("Volumes", "0"), Volumes, "0", false, true},
                                 {"Peso", QStringLiteral("Peso"), 118, 16, campo("Peso", peso), Peso, peso, false, true},
                                 {"PesoCubado", QStringLiteral("P Cubado"), 134, 16, campo("PesoCubado", peso), PesoCubado, peso, false, true},
                                 {"ValorDaNota", QStringLiteral("Vlr da Nota"), 150, 20, campo("ValorDaNota", valor), ValorDaNota, valor, false, true},
                                 {"FreteTotal", QStringLiteral("Frete Total"), 170, 16, campo("FreteTotal", frete), FreteTotal, frete, false, true},
                                 {"Emissao", QString::fromUtf8("Dt Emissão"), 190, 15, data("DataDeEmissao")},
                                 {"FreteIcms", QStringLiteral("Icms"), 205, 14, campo("FreteIcms", frete), FreteIcms, frete, false, true},
                                 {"CifFob", QStringLiteral("Mod"), 222, 8, campo("CifFob")},
                                 {"NotaFiscal", QStringLiteral("Nota Fiscal"), 231, 46, campo("NotaFiscal")}};
    }
    const print::FontSpec normal = fonte(6.5), negrito = fonte(6.5, true);
    // The box of a column at the top of a band. Heading, line and totals all take it from here,
    // which keeps them aligned; the totals shift it down by their own offset.
    const auto caixa = [](const Coluna &c, double altura = 4) { return QRectF(c.x, 0, c.largura, altura); };
    // Takes the item by value and returns the changed copy, so it can wrap the expression that
    // creates the item.
    const auto alinha = [](ReportItem i, const Coluna &c) {
        i.align = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        return i;
    };

    // the heading, the selection's variables
    Band titulo(print::BandType::Title, 30);
    // The lambda is called on the spot, only to set the alignment before the item is added.
    titulo.items << [&] {
        ReportItem t = ReportItem::label(QStringLiteral("Titulo"), QRectF(0, 0, largura, 7), QStringLiteral("Relatório de Movimento do Cliente"),
                                         fonte(12, true));
        t.align = Qt::AlignHCenter | Qt::AlignVCenter;
        return t;
    }();
    const QString endereco = QStringList{e.cliente.tipoDeEndereco.trimmed(), e.cliente.endereco.trimmed(), e.cliente.numero.trimmed()}.join(u' ');
    // The order decides the place: even entries go to the left half, odd ones to the right half of
    // the same line.
    const QList<std::tuple<const char *, QString, QString>> campos{
        {"Cliente", QStringLiteral("Cliente:"), e.cliente.cnpj.trimmed() + Traco + e.cliente.razaoSocial.trimmed()},
        {"Relacao", QString::fromUtf8("Relação:"), e.relacao},
        {"Cidade", QStringLiteral("Cidade/Uf:"), e.cliente.cidade.trimmed() + Traco + e.cliente.uf},
        {"Periodo", QString::fromUtf8("Período:"), text::formatDate(u"dd/MM/yyyy", e.inicio) + QStringLiteral(" a ") +
                                                        text::formatDate(u"dd/MM/yyyy", e.fim)},
        {"Endereco", QString::fromUtf8("Endereço:"), endereco}};
    // The line advances only after a right-hand entry: client and number at 9, city and period at
    // 14, address at 19. With five entries the last leaves `y` at 19, and the series label relies
    // on that to sit to the right of the address. Adding or removing an entry moves or covers it.
    double y = 9;
    for (int i = 0; i < campos.size(); ++i) {
        const auto &[nome, legenda, valorDoCampo] = campos[i];
        const double x = i % 2 ? largura / 2 : 0;
        // The label takes 20 millimetres and the value the rest of its half less 2, so the left
        // value stops short of the right label: 138 wide when the half is 160.
        titulo.items << ReportItem::label(QStringLiteral("Label_") + QLatin1String(nome), QRectF(x, y, 20, 4), legenda, negrito)
                     << ReportItem::label(QLatin1String(nome), QRectF(x + 20, y, largura / 2 - 22, 4), valorDoCampo, fonte(8));
        if (i % 2)
            y += 5;
    }
    // Empty when the user chose not to show the series, and then the label is left out too.
    if (!e.serie.isEmpty())
        titulo.items << ReportItem::label(QStringLiteral("Label_Serie"), QRectF(largura / 2, y, 20, 4), QString::fromUtf8("Série:"), negrito)
                     << ReportItem::label(QStringLiteral("Serie"), QRectF(largura / 2 + 20, y, largura / 2 - 22, 4), e.serie, fonte(8));
    // One line below the address, at 24, still inside the 30 of the title band. The other models
    // have no need of it here, as they group by destination branch.
    if (e.modelo == 3 && e.filialFiltro != TodasAsFiliais)
        titulo.items << ReportItem::label(QStringLiteral("Label_Filial"), QRectF(0, y + 5, 20, 4), QStringLiteral("Filial:"), negrito)
                     << ReportItem::label(QStringLiteral("FilialFiltro"), QRectF(20, y + 5, 80, 4), e.filialFiltro, fonte(8));
    relatorio.titles << titulo;

    relatorio.columnHeader = Band(print::BandType::ColumnHeader, 5);
    // On the totals-only model the headings of the descriptive columns are dropped, since no line
    // is printed under them.
    for (const Coluna &c : colunas)
        if (!(sintetico && c.soNaLinha))
            relatorio.columnHeader.items << alinha(ReportItem::label(QStringLiteral("Titulo_") + QLatin1String(c.nome), caixa(c), c.titulo, negrito), c);
    relatorio.columnHeader.items << ReportItem::line(QRectF(0, 4.8, largura, 0));

    // each value cut at its box, as the fixed columns always printed: memos filled per row
    relatorio.detail = Band(print::BandType::Detail, 4);
    // Runs parallel to the detail items: entry n gives the text of item n. Both are filled in the
    // same loop, and another item put in front of these would shift the texts to the wrong
    // columns.
    QList<std::function<QString(const RowSource &)>> valores;
    for (const Coluna &c : colunas) {
        ReportItem i = alinha(ReportItem::label(QLatin1String(c.nome), caixa(c), QString(), normal), c);
        i.kind = ReportItem::Kind::Memo;
        relatorio.detail.items << i;
        valores << c.valor;
    }
    // Does two jobs for the row the source stands on: writes its texts and adds it to the sums.
    // The sums must be taken before the return, because the totals-only model answers false and
    // still needs them.
    relatorio.detail.beforePrint = [this, sintetico, valores](Band &b) {
        for (int n = 0; n < valores.size() && n < b.items.size(); ++n)
            b.items[n].lines = QStringList{valores[n](*m_fonte)};
        // Kept from the current row for the branch footer, which prints when this row is no longer
        // available.
        m_filialDaSoma = aparado(*m_fonte, QStringLiteral("FilialDestino")) + Traco + aparado(*m_fonte, QStringLiteral("SiglaDestino"));
        // Adds to the branch level and to the report level together. The loop stops before
        // Quantidade, which is not a field. A value that is not a number, or is null, adds zero.
        for (int n = 0; n < Quantidade; ++n)
            for (double *s : {m_somas[0], m_somas[1]})
                s[n] += m_fonte->value(QLatin1String(CamposSomados[n])).toDouble();
        // The count goes up by one for each row, so it counts lines of the result; the report
        // shows it under the "Ctrc/Cont" column.
        ++m_somas[0][Quantidade];
        ++m_somas[1][Quantidade];
        return !sintetico;
    };
    // Two levels of eleven sums, 22 in all, cleared as one block, so a new run does not add to the
    // last one. A new entry in Soma changes this number and the 11 in the group header.
    relatorio.beforePrint = [this] { std::fill(&m_somas[0][0], &m_somas[0][0] + 22, 0.0); };

    // the totals of a branch (nivel 0) or of the report (1) under their columns
    const auto totais = [&](Band &b, int nivel, const QString &prefixo, double yLinha) {
        for (const Coluna &c : colunas) {
            if (c.soma == SemSoma)
                continue;
            ReportItem i = alinha(ReportItem::label(prefixo + QLatin1String(c.nome), caixa(c).translated(0, yLinha), QString(), negrito), c);
            // An expression is worked out when the band prints; a plain label would be fixed now,
            // with the sums still at zero.
            i.kind = ReportItem::Kind::Expression;
            const Soma s = c.soma;
            const QString mascara = QLatin1String(c.mascara);
            // The row is ignored: the figure comes from m_somas as it stands at that moment. Sums
            // are kept as double, so the count is turned into an int first, and 12.0 prints as
            // "12".
            i.expression = [this, nivel, s, mascara](const RowSource *) {
                return s == Quantidade ? QString::number(int(m_somas[nivel][s])) : print::displayText(m_somas[nivel][s], mascara);
            };
            b.items << i;
        }
    };
    // Model 3 is one continuous list with a grand total. The rows of the others are split by
    // destination branch, in the order the server sent them; nothing here sorts them.
    if (e.modelo != 3) {
        print::Group g;
        g.field = QStringLiteral("FilialDestino");
        g.header = Band(print::BandType::GroupHeader, 5);
        ReportItem h = ReportItem::label(QStringLiteral("FilialDestino"), QRectF(0, 0.5, 120, 4), QString(), negrito);
        h.kind = ReportItem::Kind::Expression;
        // The row may be null when the expression is evaluated, and then the text is empty.
        h.expression = [](const RowSource *r) {
            return r ? QStringLiteral("Filial: ") + aparado(*r, QStringLiteral("FilialDestino")) + Traco + aparado(*r, QStringLiteral("SiglaDestino"))
                     : QString();
        };
        g.header.items << h;
        // Clears the first eleven sums only, the branch level, and leaves the report level
        // running. This has to happen on the totals-only model too, where the header itself is not
        // shown.
        g.header.beforePrint = [this, sintetico](Band &) {
            std::fill(&m_somas[0][0], &m_somas[0][0] + 11, 0.0);
            return !sintetico;
        };
        g.footer = Band(print::BandType::GroupFooter, 5.5);
        // The 78 millimetres end before the first total, whose box starts at 80 on the wide models
        // and at 85 on model 1.
        ReportItem f = ReportItem::label(QStringLiteral("TotalDaFilial"), QRectF(0, 0.5, 78, 4), QString(), negrito);
        f.kind = ReportItem::Kind::Expression;
        // the footer prints after the group's last row is gone: the branch that row was of
        f.expression = [this](const RowSource *) { return QStringLiteral("Total da Filial ") + m_filialDaSoma; };
        g.footer.items << f << ReportItem::line(QRectF(0, 0.3, largura, 0));
        // Level 0 with its own prefix, so the item names do not clash with those of the grand
        // total.
        totais(g.footer, 0, QStringLiteral("SomaFilial_"), 0.5);
        relatorio.groups << g;
    }

    // Room for what follows the totals: five lines from 7 in steps of 4.5 put the last at 25,
    // ending at 29, inside 32. Model 3 has the totals line alone.
    relatorio.summary = Band(print::BandType::Summary, freteComCnpj ? 32 : e.modelo == 1 ? 32 : 7);
    relatorio.summary.items << ReportItem::line(QRectF(0, 0.3, largura, 0))
                            << ReportItem::label(QStringLiteral("TotalGeral"), QRectF(0, 0.5, 40, 4), QStringLiteral("Total Geral:"), negrito);
    totais(relatorio.summary, 1, QStringLiteral("Total_"), 0.5);
    if (freteComCnpj) {
        // Ratios of the report level, worked out when the summary prints. Freight of 300 on 1500
        // of weight gives 0.2 per kilo. The percentage multiplies first: freight of 50 on notes
        // worth 1000 is 5000 / 1000 = 5.
        const std::tuple<const char *, const char *, std::function<QString()>> indicadores[] = {
            {"FreteKilo", "Frete Kilo:", [this] { return razao(m_somas[1][FreteTotal], m_somas[1][Peso], "#####0.000"); }},
            {"FretePorEntrega", "Frete por Entrega:", [this] { return razao(m_somas[1][FreteTotal], m_somas[1][Quantidade], "#####0.00"); }},
            {"PesoPorEntrega", "Peso por Entrega:", [this] { return razao(m_somas[1][Peso], m_somas[1][Quantidade], "#####0.000"); }},
            {"ValorAgregado", "Valor Agregado:", [this] { return razao(m_somas[1][ValorDaNota], m_somas[1][Peso], "#####0.00"); }},
            {"FretePercentual", "Frete Percentual:",
             [this] { return razao(m_somas[1][FreteTotal] * 100, m_somas[1][ValorDaNota], "#####0.000"); }}};
        double yi = 7;
        for (const auto &[nome, legenda, valorDoIndicador] : indicadores) {
            ReportItem v = ReportItem::label(QLatin1String(nome), QRectF(30, yi, 25, 4), QString(), normal);
            v.kind = ReportItem::Kind::Expression;
            // Copies the function into the item, because the array of indicators is a local that
            // ends with this block, while the expression runs when the report does.
            v.expression = [f = valorDoIndicador](const RowSource *) { return f(); };
            v.align = Qt::AlignRight | Qt::AlignVCenter;
            relatorio.summary.items << ReportItem::label(QStringLiteral("Label_") + QLatin1String(nome), QRectF(0, yi, 30, 4),
                                                         QString::fromUtf8(legenda), negrito)
                                    << v;
            yi += 4.5;
        }
    } else if (e.modelo == 1) {
        // the deadline categories, with no rule to count them: zero each
        double yi = 7;
        for (const char *tipo : {"Prazo", "ForaPrazo", "AntesPrazo", "PrazoOcorrencia", "ForaPrazoOcorrencia"}) {
            relatorio.summary.items << ReportItem::label(QStringLiteral("Tipo_") + QLatin1String(tipo), QRectF(0, yi, 35, 4), QLatin1String(tipo), normal)
                                    << ReportItem::label(QStringLiteral("Quantidade_") + QLatin1String(tipo), QRectF(35, yi, 12, 4),
                                                         QStringLiteral("0"), normal);
            yi += 4.5;
        }
    }

    // Date and hour on the left and the page on the right, its box placed back from the page width
    // so that it ends at the margin on both paper sizes.
    relatorio.pageFooter = Band(print::BandType::PageFooter, 6);
    relatorio.pageFooter.items << ReportItem::line(QRectF(0, 0.5, largura, 0))
                               << ReportItem::systemData(QStringLiteral("Data"), QRectF(0, 1, 40, 4), print::SystemData::Date, QStringLiteral("Data: "))
                               << ReportItem::systemData(QStringLiteral("Hora"), QRectF(45, 1, 40, 4), print::SystemData::Time, QStringLiteral("Hora: "));
    ReportItem pagina = ReportItem::systemData(QStringLiteral("Pagina"), QRectF(largura - 40, 1, 40, 4), print::SystemData::PageOfPages);
    pagina.align = Qt::AlignRight | Qt::AlignVCenter;
    relatorio.pageFooter.items << pagina;
    relatorio.setup.title = QString::fromUtf8("Relatório de Movimento do Cliente");
}

ModeloDoMovimento::~ModeloDoMovimento() = default;

// A connection that is not given falls back to the application's own. If only the first is given
// it serves for both, so the query and the report number go to the same place; the shared
// operational connection is used only when neither is passed.
TForm_RelatorioMovimentoDeClienteNovo::TForm_RelatorioMovimentoDeClienteNovo(remote::ConnectionBroker *licenca,
                                                                             remote::ConnectionBroker *operacional, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioMovimentoDeClienteNovo"), QString::fromUtf8("Relatório de Movimento de Cliente"),
                             parent, {QStringLiteral("Ajuda")}),
      consultaCliente([] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); }),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_operacional(operacional ? operacional : licenca ? licenca : shell::dmConexao().ConnectionBroker_Operacional)
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    // The two date editors must exist before this call, which places them; it also creates the
    // radio buttons and sets the two pointers.
    QWidget *datas = periodoComReferencia(this, DateTimePicker_Inicial, DateTimePicker_Final, RadioButton_Emissao, RadioButton_Cadastro);

    auto *cliente = new QWidget(this);
    auto *hCliente = new QHBoxLayout(cliente);
    hCliente->setContentsMargins(0, 0, 0, 0);
    Edit_Cnpj = new QLineEdit(cliente);
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    // Read-only, as is the name: the client changes only through the search button, which keeps
    // both texts in step with m_cliente.
    Edit_Cnpj->setReadOnly(true);
    Edit_Cnpj->setMinimumWidth(Edit_Cnpj->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-000")));
    Edit_RazaoSocial = new QLineEdit(cliente);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    SpeedButton1 = new QPushButton(QStringLiteral("..."), cliente);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    hCliente->addWidget(Edit_Cnpj);
    hCliente->addWidget(SpeedButton1);
    hCliente->addWidget(Edit_RazaoSocial, 1);

    const auto combo = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    ComboBox_Movimento = combo("ComboBox_Movimento", {QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO"), QStringLiteral("RESPONSAVEL PELO FRETE")});
    // No choice to begin with, so the user has to state the client's role; both the series load
    // and the printing test for a negative index. Done before the signal is connected, so opening
    // the screen does not raise the message.
    ComboBox_Movimento->setCurrentIndex(-1);
    ComboBox_Filial = combo("ComboBox_Filial", {});
    // A server error while the branches are read is shown and the screen still opens.
    try {
        preencheFiliais(ComboBox_Filial, m_licenca, true, FormaDaFilial::ComEspaco, TodasAsFiliais);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    QStringList filtros;
    for (const char *f : {"CTRC COM OCORRÊNCIAS SOLUCIONADAS", "CTRC COM OCORRÊNCIAS NÃO SOLUCIONADAS", "AMBAS AS OCORRÊNCIAS (SOLUCIONAS OU NÃO)"})
        filtros << QString::fromUtf8(f);
    ComboBox_Filtro = combo("ComboBox_Filtro", filtros);
    // Starts on the third entry, both kinds of occurrence.
    ComboBox_Filtro->setCurrentIndex(2);
    ComboBox_Ordem = combo("ComboBox_Ordem", {QStringLiteral("NOTA FISCAL"), QStringLiteral("CIDADE")});
    QStringList modelos;
    // The position in this list is the model number the layout and modeloEscolhido compare with 0
    // to 3, so the entries cannot be reordered on their own.
    for (const char *m : ModelosDoMovimento)
        modelos << QString::fromUtf8(m);
    ComboBox_Modelo = combo("ComboBox_Modelo", modelos);

    CheckListBox_Serie = listaDeSeries(this);
    CheckListBox_Serie->setFlow(QListView::LeftToRight);
    CheckListBox_Serie->setWrapping(true);
    const auto marca = [this](const char *nome, const QString &legenda, bool marcada = false) {
        auto *c = new QCheckBox(legenda, this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        return c;
    };
    CheckBox_Todas = marca("CheckBox_Todas", QStringLiteral("Todas"), true);
    CheckBox_MostraSerie = marca("CheckBox_MostraSerie", QString::fromUtf8("Mostra Série no Relatório"), true);
    CheckBox_Parceria = marca("CheckBox_Parceria", QStringLiteral("Parceria"));
    CheckBox_Icms = marca("CheckBox_Icms", QStringLiteral("Icms"));
    CheckBox_SemFrete = marca("CheckBox_SemFrete", QStringLiteral("Sem Frete"));
    CheckBox_BaseCnpj = marca("CheckBox_BaseCnpj", QStringLiteral("Usar base do Cnpj"));
    CheckBox_Opcao = marca("CheckBox_Opcao", QString::fromUtf8("F Peso + F Valor + F Pedágio"));
    const auto linha = [this](std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget(this);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *x : ws)
            h->addWidget(x);
        h->addStretch();
        return w;
    };

    criterios()->addRow(QStringLiteral("Cliente"), cliente);
    criterios()->addRow(QStringLiteral("Movimento"), ComboBox_Movimento);
    criterios()->addRow(QString::fromUtf8("Período"), datas);
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    criterios()->addRow(QStringLiteral("Filtrar"), ComboBox_Filtro);
    criterios()->addRow(QStringLiteral("Ordenar"), ComboBox_Ordem);
    criterios()->addRow(QStringLiteral("Modelo"), ComboBox_Modelo);
    criterios()->addRow(QString::fromUtf8("Série"), CheckListBox_Serie);
    criterios()->addRow(QString(), linha({CheckBox_Todas, CheckBox_MostraSerie}));
    criterios()->addRow(QString(), linha({CheckBox_Parceria, CheckBox_Icms, CheckBox_SemFrete, CheckBox_BaseCnpj, CheckBox_Opcao}));

    // Only the first 20 characters of the answer are taken, as the CNPJ. An empty answer leaves
    // the current client untouched.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        const QString cnpj = consultaCliente().left(20).trimmed();
        if (!cnpj.isEmpty())
            carregaCliente(cnpj);
    });
    connect(ComboBox_Movimento, &QComboBox::currentIndexChanged, this, [this] { CarregaSeriesDoCliente(); });
    // Connected to `clicked`, so only the user's action marks or clears the list; a change made by
    // code would not.
    connect(CheckBox_Todas, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < CheckListBox_Serie->count(); ++i)
            CheckListBox_Serie->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    // This and the next connection make the two options exclude each other, though both may be
    // off. They cannot loop: the unchecking they cause arrives with `on` false and does nothing.
    connect(CheckBox_Opcao, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox_Icms->setChecked(false);
    });
    connect(CheckBox_Icms, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox_Opcao->setChecked(false);
    });
    // Not called for the opening state, which already agrees with it: the combo starts on its
    // first entry, with the options enabled and unchecked.
    connect(ComboBox_Modelo, &QComboBox::currentIndexChanged, this, [this] { modeloEscolhido(); });
}

TForm_RelatorioMovimentoDeClienteNovo::~TForm_RelatorioMovimentoDeClienteNovo() = default;

// Brings the options in line with the model. Only 0 and 2 have the optional columns; for the
// others the boxes are cleared as well as disabled, so Imprimir, which reads them regardless, does
// not pick up a choice from the model before.
void TForm_RelatorioMovimentoDeClienteNovo::modeloEscolhido()
{
    const int modelo = ComboBox_Modelo->currentIndex();
    const bool livre = modelo == 0 || modelo == 2;
    for (QCheckBox *c : {CheckBox_SemFrete, CheckBox_Opcao, CheckBox_BaseCnpj, CheckBox_Parceria}) {
        if (!livre)
            c->setChecked(false);
        c->setEnabled(livre);
    }
    CheckBox_Icms->setEnabled(livre);
    // Model 3 shows the tax column by itself, hence the box checked and locked. Any other choice
    // clears it, including a move between 0 and 2.
    CheckBox_Icms->setChecked(modelo == 3);
}

void TForm_RelatorioMovimentoDeClienteNovo::carregaCliente(const QString &cnpj)
{
    try {
        // The member is assigned only once the reply has been read, so after an error the earlier
        // client stays, both here and in the two fields.
        m_cliente = clienteDoMovimento(leRelatorioAuxiliar(m_licenca, QStringLiteral("ClienteDoMovimento"), {{QStringLiteral("Cnpj"), cnpj}}));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    Edit_Cnpj->setText(m_cliente.cnpj.trimmed());
    Edit_RazaoSocial->setText(m_cliente.razaoSocial.trimmed());
    // Brings a long name back to its beginning, as setText leaves the cursor at the end.
    Edit_RazaoSocial->setCursorPosition(0);
}

// Lists the series the client has in the chosen role and checks them, so printing without touching
// the list takes them all. Runs when the role changes.
void TForm_RelatorioMovimentoDeClienteNovo::CarregaSeriesDoCliente()
{
    if (ComboBox_Movimento->currentIndex() < 0) {
        ui::showMessage(QString::fromUtf8("Escolha uma opção válida!"));
        return;
    }
    // Cleared before the client test and the read, so that neither a missing client nor a server
    // error leaves the series of an earlier choice on show.
    CheckListBox_Serie->clear();
    // no client yet: an empty list, and printing says so
    if (m_cliente.cnpj.trimmed().isEmpty())
        return;
    try {
        const data::DataPacket series = leRelatorioAuxiliar(
            m_licenca, QStringLiteral("SeriesDoClienteNovo"),
            {{QStringLiteral("Cnpj"), m_cliente.cnpj.trimmed()}, {QStringLiteral("Movimento"), ComboBox_Movimento->currentText()}});
        for (const data::Row &r : series.rows)
            acrescentaSerie(CheckListBox_Serie, r.value(0).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
}

// Works in a fixed order: check the choices, query, number the report, build the model, prepare
// and show. Leaving early at a check or an error keeps the previous model but with m_numero
// already empty.
void TForm_RelatorioMovimentoDeClienteNovo::Imprimir()
{
    m_numero.clear();
    if (ComboBox_Movimento->currentIndex() < 0) {
        ui::showMessage(QString::fromUtf8("Escolha uma opção válida!"));
        return;
    }
    // Also covers the case of no client chosen when the role was picked, since the list is then
    // empty.
    const QStringList series = seriesMarcadas(CheckListBox_Serie);
    if (series.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma série!"));
        return;
    }
    EscolhasDoMovimentoNovo e;
    e.modelo = ComboBox_Modelo->currentIndex();
    e.movimento = ComboBox_Movimento->currentText();
    e.cliente = m_cliente;
    e.inicio = DateTimePicker_Inicial->date();
    e.fim = DateTimePicker_Final->date();
    QStringList aspas;
    // For the heading only: series 1 and 2 become " '1', '2' ", with a space at both ends. The
    // query gets the plain names in a packet.
    for (const QString &s : series)
        aspas << u'\'' + s + u'\'';
    e.serie = CheckBox_MostraSerie->isChecked() ? u' ' + aspas.join(QLatin1String(", ")) + u' ' : QString();
    e.filialFiltro = ComboBox_Filial->currentText();
    e.semFrete = CheckBox_SemFrete->isChecked();
    e.icms = CheckBox_Icms->isChecked();
    e.parceria = CheckBox_Parceria->isChecked();
    e.opcao = CheckBox_Opcao->isChecked();
    const QString cnpj = m_cliente.cnpj.trimmed();
    // The server method takes these by position, so the order is part of the call. With the base
    // option the first 11 characters are kept, which in a punctuated CNPJ is "00.000.000/", and
    // the wildcard matches the company's other establishments.
    m_argumentos = {CheckBox_BaseCnpj->isChecked() ? cnpj.left(11) + u'%' : cnpj,
                    QDateTime(e.inicio, QTime(0, 0, 0)),
                    QDateTime(e.fim, QTime(23, 59, 59)),
                    ComboBox_Ordem->currentText(),
                    e.filialFiltro == TodasAsFiliais ? QStringLiteral("%") : e.filialFiltro.left(2),
                    ComboBox_Filtro->currentText(),
                    RadioButton_Cadastro->isChecked() ? QStringLiteral("Cadastro") : QString::fromUtf8("Emissão"),
                    e.movimento,
                    QVariant::fromValue(seriesDoMovimento(series)),
                    e.modelo == 1 ? QStringLiteral("COM OCORRENCIA") : QString()};
    data::DataPacket linhas;
    QDateTime agora;
    // Holds the server's message until the block below ends; shown inside the catch, it would
    // appear with the wait window still open.
    QString recusa;
    {
        // the wait window closes also when the server refuses, before its text is shown
        const shell::ProcessaNoEscopo espera(QStringLiteral("Pesquisando Registros. Aguarde..."));
        try {
            remote::Args argumentos;
            for (const QVariant &a : m_argumentos)
                argumentos.append(a);
            linhas = m_operacional->appServer().call(QStringLiteral("GetMovimentoCliente"), argumentos).value<data::DataPacket>();
            // Number and clock are asked for only when there is something to print, so an empty
            // search does not use up a report number. An error in either of these calls drops the
            // rows too.
            if (!linhas.rows.isEmpty()) {
                m_numero = m_licenca->appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString();
                agora = dataHoraDoServidor(m_licenca);
            }
        } catch (const data::RemoteError &err) {
            recusa = err.message();
        }
    }
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (linhas.rows.isEmpty()) {
        semResultado(QString::fromUtf8("Não há Movimento!"));
        return;
    }
    // Set last, because the number exists only after the query; the heading prints it as
    // "Relação".
    e.relacao = m_numero;
    // Replaces the model of the previous printing, which is destroyed here. It stays in a member
    // because the report and its hooks point into it.
    m_modelo = std::make_unique<ModeloDoMovimento>(linhas, e, agora);
    // Done even when no preview is wanted, so the prepared report is there in m_modelo in both
    // cases.
    m_modelo->relatorio.prepare();
    if (mostraPreview)
        m_modelo->relatorio.preview();
}

} // namespace cv::reports
