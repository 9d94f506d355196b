/*
 * Prints a customer's freight table in three layouts, prints a cover letter, and e-mails the table
 * as a PDF. The flow is the same for preview and mail: LeDadosDaTabela runs the SQL that suits the
 * layout, RelatorioDaTabela builds bands and items over those rows, and the result is previewed or
 * exported. The small helpers place items in millimetres, and their closures are evaluated against
 * the current row when the report prints. The screen holds the key of one table, set by Define,
 * which must run before any print or send action. ImprimeTabelaDeFrete is the entry point that
 * keeps to that order.
 */
#include "freight/telas/ImpressaoTabela.h"

#include "freight/telas/EmailDeEnvio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/net/Smtp.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::freight {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

namespace {

// Column list shared by the three layouts. It stops before the from clause so that sqlDoLayout can
// append one more column, and the aliases here (NomeContato, CidadeOrigem, UfDestino, NomeVendedor
// and so on) are the names the report closures look up by string. Renaming one means changing both
// sides.
const char *const kSelect =
    "Select TF.Tabela,TF.Observacao1,TF.Observacao2,TFR.Rota,TFR.AcessarOrigem,TFR.AcessarDestino,TFR.ChaveOrigem,TFR.ChaveDestino,"
    "TFR.Produto,TFR.Observacao,TFR.ObservacaoRota, TFT.Tarifa,TFT.De,TFT.Ate,TFT.UnidadeDeMedida,TFT.Operador,TFT.Valor,"
    "TFT.ValorMinimo,TFT.ValorExcedente,TFT.PesoExcedente,TFT.FreteValorAte,TFT.FreteValorAcima,TFT.ValorDaNota, "
    "TFT.FreteValorMinimo,TFT.Cat,TFT.Despacho,TFT.PedagioAte,TFT.PedagioPeso,TFT.PedagioAcima,TFT.Gris,TFT.GrisMinimo,TFT.Seguro,"
    "TFT.Outros,TFT.Taxas,TFT.ValorPorNotaFiscal,TFT.TaxaDeColeta , TFT.TaxaDeEntrega,TFT.ValorMinimoDoFrete,TFT.TabelaMaisIcms,"
    "TFT.Cubagem,TFT.Ademe,TFT.AdemeMinimo, C.RazaoSocial,C.TipoDeEndereco,C.Endereco,C.Numero,C.Bairro,C.ComplementoEndereco, "
    "C.Cidade,C.Uf,C.Inscricao,CC.Contato,CC.Nome NomeContato, FO.Cidade CidadeOrigem, FO.Uf UfOrigem,FD.Cidade CidadeDestino, "
    "FD.Uf UfDestino,V.Nome NomeVendedor";
// Everything hangs on TF through left joins, so a table with no routes, tariffs, registered client
// or contact still yields a row with nulls. The contact type is tested in the ON clause; moved to
// the where clause it would drop clients that have no such contact. The table code doubles as the
// client's Cnpj, which is how the client is found.
const char *const kJuntas1 =
    " from TabelaDeFrete TF left join TabelaDeFreteRota TFR on (TF.Tabela=TFR.Tabela) left join TabelaDeFreteTarifa TFT on "
    "(TFR.Tabela=TFT.Tabela and TFR.Vigencia=TFT.Vigencia and TFR.Rota=TFT.Rota) left join Cliente C on (TF.Tabela=C.Cnpj) left "
    "join ClienteContato CC on (C.Cnpj=CC.Cnpj and CC.TipoDeContato=:TipoDeContato) left join Filial FO on "
    "(FO.Filial=TFR.ChaveOrigem) left join Filial FD on (FD.Filial=TFR.ChaveDestino)";
// Kept apart from kJuntas1 so that a layout can put its own join between the two. It refers to
// alias C, so it has to follow kJuntas1.
const char *const kJuntas2 =
    " left join ClienteVendedor CV on (CV.Filial=C.Filial and CV.Cnpj=C.Cnpj) left join Vendedor V on (CV.Filial=V.Filial and "
    "CV.Vendedor=V.Vendedor)";

// Assembles the query as columns, optional extra column, joins, optional extra join, filter and
// order. The parameters named in the text must match those LeDadosDaTabela binds for the same
// layout: :Rota and :Tarifa occur just in the single-tariff query.
QString sqlDoLayout(LayoutDaTabela layout)
{
    const QString base = QString::fromLatin1(kSelect);
    switch (layout) {
    // The full key, with route, tariff and validity, narrows the result to one tariff, so no order
    // by is needed.
    case LayoutDaTabela::TarifaSelecionada:
        return base + QLatin1String(kJuntas1) + QLatin1String(kJuntas2) +
               QStringLiteral(" where TF.Tabela=:Tabela and TFR.Rota=:Rota and TFT.Tarifa=:Tarifa and TFR.Vigencia=:Vigencia");
    case LayoutDaTabela::PrincipaisTarifas:
        // The ICMS rate depends on the pair of origin and destination states, so its join uses FO
        // and FD and must come after kJuntas1, which defines them. Being a left join, it keeps
        // routes for which no rate is registered. The leading comma continues the column list of
        // kSelect.
        return base + QStringLiteral(", i.AliquotaContribuinte") + QLatin1String(kJuntas1) +
               QStringLiteral(" left join Icms I on (FO.Uf=I.UFOrigem and FD.Uf=I.UFDestino)") + QLatin1String(kJuntas2) +
               QStringLiteral(" where TF.Tabela=:Tabela and TFR.Vigencia=:Vigencia order by TF.Tabela,TFR.Rota,TFT.Tarifa,TFR.Vigencia ");
    // Leaves the switch for the return below, which also serves as the fallback for a value
    // outside the enum.
    case LayoutDaTabela::TabelaInteira:
        break;
    }
    // The order by feeds the report's groups: Tabela first, then Rota. Rows of one route must
    // arrive together, or its header and column titles would be printed again at each break.
    return base + QLatin1String(kJuntas1) + QLatin1String(kJuntas2) +
           QStringLiteral(" where TF.Tabela=:Tabela and TFR.Vigencia=:Vigencia order by TF.Tabela,TFR.Rota,TFT.Tarifa,TFR.Vigencia ");
}

// Reads a field as trimmed text and gives an empty string when there is no row source. Callers can
// therefore join the pieces without testing for null.
QString textoDaRota(const print::RowSource *r, const char *campo) { return r ? r->value(QString::fromLatin1(campo)).toString().trimmed() : QString(); }

FontSpec fonte(double pt, bool negrito = false) { return FontSpec{QStringLiteral("Arial"), pt, negrito}; }

ReportItem rotuloDaTabela(const QString &texto, double x, double y, double w, double h, const FontSpec &f = fonte(8))
{
    return ReportItem::label({}, QRectF(x, y, w, h), texto, f);
}

// Builds an item whose text is computed at print time. The closure outlives the function that
// creates it, so it must capture by value or through a shared pointer, never a reference to a
// local.
ReportItem expressao(double x, double y, double w, double h, std::function<QString(const print::RowSource *)> e,
                     const FontSpec &f = fonte(8), Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, y, w, h);
    i.expression = std::move(e);
    i.font = f;
    i.align = a;
    return i;
}

// Data field aligned to the right, so that numbers with the same count of decimals line up by
// their separator. An empty format is passed for the text columns.
ReportItem valor(const char *campo, const char *formato, double x, double y, double w, double h, const FontSpec &f = fonte(7))
{
    ReportItem i = ReportItem::dataField({}, QRectF(x, y, w, h), QString::fromLatin1(campo), QString::fromLatin1(formato), f);
    i.align = Qt::AlignRight | Qt::AlignTop;
    return i;
}

// The company lines every layout starts with.
double cabecalhoDaEmpresa(Band &b, const shell::TConfig &e, double largura)
{
    // The logo is looked up by the company's trade name. When none is found the pixmap is null, no
    // image item is added and the text starts at the left margin instead of at 38 mm.
    const QPixmap logo = shell::ImagemDaInstalacao(QStringLiteral("QRImage_") + e.NomeFantasia.trimmed());
    double x = 0;
    if (!logo.isNull()) {
        ReportItem img;
        img.kind = ReportItem::Kind::Image;
        img.rectMm = QRectF(0, 0, 35, 20);
        img.image = logo.toImage();
        img.fit = print::ImageFit::Zoom;
        b.items << img;
        x = 38;
    }
    // The first entry is special: the loop below sets it larger and bold. An empty entry still
    // takes its line, so the header height does not depend on which company fields are filled in.
    const QStringList linhas = {
        e.RazaoSocial.trimmed(),
        QStringList{e.TipoDeEndereco.trimmed(), e.Endereco.trimmed(), e.Numero.trimmed()}.join(u' '),
        e.Cidade.trimmed() + u'-' + e.Uf.trimmed(),
        e.Cep.trimmed(),
        e.CnpjEmpresa.trimmed(),
        QStringLiteral("e-mail ") + e.EMail.trimmed() + QStringLiteral("   -    FONE ") + e.Fone.trimmed(),
    };
    double y = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        b.items << rotuloDaTabela(linhas[i], x, y, largura - x, 4, fonte(i == 0 ? 10 : 7.5, i == 0));
        y += i == 0 ? 5 : 3.5;
    }
    // Returns the height used, in mm, from which callers go on placing items. Six lines give 5 + 5
    // × 3.5 = 22.5. The 21 is the 20 mm image plus 1 mm, and would decide the result if lines were
    // removed from the list.
    return std::max(y, logo.isNull() ? 0.0 : 21.0);
}

// Formats the route as "city/state - city/state". With no data the separators alone remain, "/ -
// /", which is why the single-tariff layout checks for a row before calling it.
QString percurso(const print::RowSource *r)
{
    return textoDaRota(r, "CidadeOrigem") + u'/' + textoDaRota(r, "UfOrigem") + QStringLiteral(" - ") + textoDaRota(r, "CidadeDestino") + u'/' + textoDaRota(r, "UfDestino");
}

// Observations of the table and the standard lines, in the table group's footer.
// The footer prints after its group's last row: the table's remark is the one its header saw.
void rodapeDeObservacoes(Band &b, const QStringList &gerais, double largura, std::shared_ptr<QString> observacao)
{
    b.items << rotuloDaTabela(QStringLiteral("Observações da Tabela"), 0, 2, 60, 4, fonte(8, true));
    // Ignores the row passed in and reads the string that blocoDoCliente stored. By the time the
    // footer prints, the row source may already stand on the next table.
    b.items << expressao(0, 6, largura, 4, [observacao](const print::RowSource *) { return *observacao; });
    b.items << rotuloDaTabela(QStringLiteral("Observações Gerais"), 0, 11, 60, 4, fonte(8, true));
    ReportItem memo;
    memo.kind = ReportItem::Kind::Memo;
    // Reserves 4 mm a line and at least one line. Three remarks give a memo of 12 mm and a band of
    // 28 mm; an empty list gives 4 and 20. The band height further down repeats this formula, so
    // the two must change together.
    memo.rectMm = QRectF(0, 15, largura, 4 * std::max<qsizetype>(1, gerais.size()));
    memo.lines = gerais;
    memo.font = fonte(8);
    memo.autoStretch = true;
    b.items << memo;
    b.heightMm = 16 + 4 * std::max<qsizetype>(1, gerais.size());
}

// Fills the client header in two half-width columns. It also has a side effect the footer relies
// on: evaluating the "Cliente" line saves the table's remark in the shared string. Both bands must
// be given the same pointer.
void blocoDoCliente(Band &b, bool complemento, double largura, std::shared_ptr<QString> observacao)
{
    const double w = largura / 2;
    // Places a 22 mm title and its value next to it. The value is w - 24 wide, so it ends 2 mm
    // before the next column: with w = 95 it runs from 22 to 93. The lambda captures locals by
    // reference and is used just within this function, while the closures it receives are stored
    // in the band.
    auto linha = [&](const char *titulo, double x, double y, std::function<QString(const print::RowSource *)> e) {
        b.items << rotuloDaTabela(QString::fromUtf8(titulo), x, y, 22, 4, fonte(7.5, true));
        b.items << expressao(x + 22, y, w - 24, 4, std::move(e), fonte(7.5));
    };
    // The remark is saved here because this line is printed for every table header, whichever
    // options are on. Moving the assignment to the optional "Complemento" line would leave the
    // footer of the reduced layout without its text.
    linha("Cliente", 0, 0, [observacao](const print::RowSource *r) {
        *observacao = textoDaRota(r, "Observacao2");
        return textoDaRota(r, "Tabela") + QStringLiteral("  ") + textoDaRota(r, "RazaoSocial");
    });
    linha("Endereço", 0, 4, [](const print::RowSource *r) {
        return QStringList{textoDaRota(r, "TipoDeEndereco"), textoDaRota(r, "Endereco"), textoDaRota(r, "Numero")}.join(u' ').trimmed();
    });
    if (complemento)
        linha("Complemento", w, 4, [](const print::RowSource *r) { return textoDaRota(r, "ComplementoEndereco"); });
    linha("Bairro", 0, 8, [](const print::RowSource *r) { return textoDaRota(r, "Bairro"); });
    linha("Cidade", w, 8, [](const print::RowSource *r) { return textoDaRota(r, "Cidade") + u'-' + textoDaRota(r, "Uf"); });
    linha("Telefone", 0, 12, [](const print::RowSource *r) { return textoDaRota(r, "Contato") + QStringLiteral("  ") + textoDaRota(r, "NomeContato"); });
    linha("Vendedor", w, 12, [](const print::RowSource *r) { return textoDaRota(r, "NomeVendedor"); });
    b.heightMm = 17;
}

// One column of a tariff grid. titulo must not be a null pointer, since its first character is
// tested; an empty string means that the title to its left covers this column too. The
// single-tariff layout reuses the struct with peso 0, because it places its entries by index.
struct Coluna {
    const char *titulo;
    const char *campo;
    const char *formato;
    double peso;   // share of the line
};

// The columns share `largura` in proportion to their weights; each value keeps a blank before
// the next one, so neighbouring numbers never run together. A title also covers the untitled
// columns after it. The x where each column starts.
QList<double> colunas(Band &titulos, Band &detalhe, const QList<Coluna> &lista, double largura)
{
    // The sum is the divisor for the widths below, so a list passed here needs at least one
    // positive weight.
    double pesos = 0;
    for (const auto &c : lista)
        pesos += c.peso;
    QList<double> inicios;
    double x = 0;
    for (int i = 0; i < lista.size(); ++i) {
        const Coluna &c = lista[i];
        // Weights are relative, not millimetres. Weights 1, 1 and 2 over 200 mm give widths 50, 50
        // and 100, starting at 0, 50 and 100.
        const double w = c.peso * largura / pesos;
        inicios << x;
        if (*c.titulo) {
            double coberta = w;
            // Adds the widths of the untitled columns that follow, up to the next titled one. For
            // two equal columns of 17 mm, where the second has no title, the title spans 34 mm,
            // less the 1 mm gap.
            for (int j = i + 1; j < lista.size() && !*lista[j].titulo; ++j)
                coberta += lista[j].peso * largura / pesos;
            ReportItem tit = rotuloDaTabela(QString::fromUtf8(c.titulo), x, 0, coberta - 1, 7, fonte(6, true));
            tit.wordWrap = true;
            // A title over several columns is centred across them; a title over one column goes to
            // the right, above its right-aligned numbers.
            tit.align = (coberta > w ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignTop;
            titulos.items << tit;
        }
        detalhe.items << valor(c.campo, c.formato, x, 0, w - 1.5, 4, fonte(6.5));
        x += w;
    }
    return inicios;
}

} // namespace

// Runs the two queries behind a report and returns rows, row source and standard remarks together.
// Nothing is caught here, so a failed query reaches the caller as an exception. The connection is
// used just during the call.
DadosDaTabela LeDadosDaTabela(data::ProviderConnection &c, LayoutDaTabela layout, const QString &tabela, const QString &rota,
                              const QString &tarifa)
{
    DadosDaTabela d;
    // These three parameters occur in the SQL of every layout. The validity is fixed at "001", and
    // the contact type selects the commercial phone that appears on the "Telefone" line.
    data::Params p{data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL")},
                   data::Param{QStringLiteral("Tabela"), tabela.trimmed()}, data::Param{QStringLiteral("Vigencia"), QStringLiteral("001")}};
    // Bound just for the layout whose SQL names them; the others print all routes and tariffs of
    // the table.
    if (layout == LayoutDaTabela::TarifaSelecionada)
        p << data::Param{QStringLiteral("Rota"), rota} << data::Param{QStringLiteral("Tarifa"), tarifa};
    d.linhas = std::make_shared<data::DataPacket>(
        c.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sqlDoLayout(layout), p, -1}).packet);
    d.fonte = std::make_shared<print::PacketRowSource>(*d.linhas);
    // The general remarks do not depend on the table: they are the lines flagged for printing in
    // the body, in their registered order. An empty result is fine, since the memo keeps room for
    // at least one line.
    const auto obs = c.open(data::OpenRequest{
        QStringLiteral("DataSetProvider_Geral"),
        QStringLiteral("Select Descricao from TabelaObservacao where  Imprime='SIM' and Tipo='CORPO' order by Ordem"), {}, -1});
    for (const auto &r : obs.packet.rows)
        d.observacoesGerais << r.value(0).toString().trimmed();
    return d;
}

// Builds the report without running it. There are two separate constructions: the single tariff is
// a letter made of one title band, while the other two layouts share a page header, groups by
// table and route, and a column grid. The time comes in as a parameter, so the caller decides
// which clock is printed.
std::unique_ptr<print::Report> RelatorioDaTabela(LayoutDaTabela layout, const DadosDaTabela &dados, const shell::TConfig &e,
                                                 const QDateTime &agora)
{
    auto rep = std::make_unique<print::Report>();
    rep->setClock(agora);
    // Passes a raw pointer, with no ownership. The dados object has to stay alive until the report
    // has been previewed or exported, which is why callers keep it in a named local.
    rep->setData(dados.fonte.get());

    if (layout == LayoutDaTabela::TarifaSelecionada) {
        rep->setup = print::PageSetup::letter();
        rep->setup.title = QStringLiteral("Tarifa Selecionada");
        // The width is read after the page setup is chosen, because it depends on paper and
        // margins. Every horizontal position below derives from it.
        const double W = rep->setup.printableMm().width();
        // Lets the letter come out even when the query finds no row; the value closures below then
        // return empty text.
        rep->printIfEmpty = true;
        // The 240 is provisional. The height is replaced at the end, once y shows how much room
        // the content took.
        Band titulo(BandType::Title, 240);
        double y = cabecalhoDaEmpresa(titulo, e, W) + 4;
        ReportItem cab = rotuloDaTabela(QStringLiteral("T A B E L A   D E   F R E T E"), 0, y, W, 7, fonte(13, true));
        cab.align = Qt::AlignHCenter | Qt::AlignTop;
        titulo.items << cab;
        y += 9;
        titulo.items << rotuloDaTabela(e.Cidade.trimmed() + u'-' + e.Uf.trimmed() + u',' + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                                                           .toString(agora, QStringLiteral("dd/MM/yyyy hh:mm")),
                               0, y, W, 4);
        y += 6;
        titulo.items << rotuloDaTabela(QStringLiteral("prezado(a) "), 0, y, W, 4);
        y += 5;
        // Adds one title and value line and advances y by 4.5 mm. It captures y by reference, so
        // calls must follow the printing order, and fixed labels placed between them have to
        // advance y on their own.
        auto linha = [&](const char *tit, std::function<QString(const print::RowSource *)> ex) {
            titulo.items << rotuloDaTabela(QString::fromUtf8(tit), 0, y, 28, 4, fonte(8, true));
            titulo.items << expressao(28, y, W - 28, 4, std::move(ex));
            y += 4.5;
        };
        linha("CLIENTE ", [](const print::RowSource *r) { return textoDaRota(r, "RazaoSocial"); });
        linha("ENDEREÇO", [](const print::RowSource *r) {
            return QStringList{textoDaRota(r, "TipoDeEndereco"), textoDaRota(r, "Endereco"), textoDaRota(r, "Numero")}.join(u' ').trimmed();
        });
        linha("BAIRRO", [](const print::RowSource *r) { return textoDaRota(r, "Bairro"); });
        linha("CIDADE", [](const print::RowSource *r) { return textoDaRota(r, "Cidade") + u'-' + textoDaRota(r, "Uf"); });
        linha("TELEFONE", [](const print::RowSource *r) { return textoDaRota(r, "Contato") + QStringLiteral("  ") + textoDaRota(r, "NomeContato"); });
        y += 2;
        titulo.items << rotuloDaTabela(QStringLiteral("Pela presente proposta, apresentamos para vossa apreciação e analise de nossos preços para transporte de"), 0, y, W, 4);
        y += 4;
        titulo.items << rotuloDaTabela(QStringLiteral("mercadorias conforme abaixo:"), 0, y, W, 4);
        y += 6;
        // The end-of-data test keeps the bare separators of percurso off the letter when there is
        // no row.
        linha("Percurso", [](const print::RowSource *r) { return r && !r->eof() ? percurso(r) : QString(); });
        titulo.items << rotuloDaTabela(QStringLiteral("TARIFA PARA O PERCURSO"), 0, y, W, 5, fonte(9, true));
        y += 6;
        // The order of this list is the reading order on paper, left to right and then down. Each
        // entry names the field and its number format; the empty formats belong to text fields.
        const QList<Coluna> valores = {
            {"Unidade Medida", "UnidadeDeMedida", "", 0}, {"De", "De", "0.00", 0}, {"Até", "Ate", "0.00", 0},
            {"Operador/Valor", "Valor", "0.0000", 0}, {"Valor Mínimo", "ValorMinimo", "0.00", 0}, {"Mais por Kilo", "ValorExcedente", "0.00", 0},
            {"Excedente a", "PesoExcedente", "0.00", 0}, {"Valor por NF-e", "ValorPorNotaFiscal", "0.00", 0},
            {"Frete %/Valor", "FreteValorAte", "0.000", 0}, {"Valor da NF-e", "ValorDaNota", "0.00", 0},
            {"% Frete valor Acima", "FreteValorAcima", "0.000", 0}, {"Pedágio Mínimo", "PedagioAte", "0.00", 0},
            {"Fração Peso", "PedagioPeso", "0.0000", 0}, {"Pedágio Acima", "PedagioAcima", "0.00", 0}, {"GRIS %", "Gris", "0.000", 0},
            {"GRIS Mínimo", "GrisMinimo", "0.00", 0}, {"ADEME %", "Ademe", "0.000", 0}, {"Ademe Mínimo", "AdemeMinimo", "0.00", 0},
            {"Seguro %", "Seguro", "0.000", 0}, {"CAT", "Cat", "0.00", 0}, {"Despacho", "Despacho", "0.00", 0},
            {"Taxa de Entrega", "TaxaDeEntrega", "0.00", 0}, {"Taxa de Coleta", "TaxaDeColeta", "0.00", 0}, {"Outros", "Outros", "0.00", 0},
            {"Mais ICMS", "TabelaMaisIcms", "", 0}, {"Frete Total Mínimo", "ValorMinimoDoFrete", "0.00", 0}};
        for (int i = 0; i < valores.size(); ++i) {
            // Even entries go to the left half and odd ones to the right. Entry 5 lands at x = W /
            // 2 and, since 5 / 2 is 2 in integer division, 9 mm below the start.
            const double x = (i % 2) * (W / 2);
            const double yy = y + (i / 2) * 4.5;
            titulo.items << rotuloDaTabela(QString::fromUtf8(valores[i].titulo), x, yy, 40, 4, fonte(8, true));
            const QString campo = QString::fromLatin1(valores[i].campo), formato = QString::fromLatin1(valores[i].formato);
            // campo and formato are captured by value, because these locals end with the iteration
            // while the closure runs at print time.
            titulo.items << expressao(x + 40, yy, 40, 4, [campo, formato](const print::RowSource *r) {
                // A missing row or a null value prints as blank, so an absent charge does not read
                // as a charge of zero.
                if (!r || r->eof())
                    return QString();
                const QVariant v = r->value(campo);
                if (v.isNull())
                    return QString();
                const QString texto = print::displayText(v, formato);
                // The "Operador/Valor" entry merges two fields: the operator goes before the
                // formatted amount. It is recognised by field name, so renaming "Valor" in the
                // list would silently lose the operator.
                return campo == QLatin1String("Valor") ? textoDaRota(r, "Operador") + u' ' + texto : texto;
            }, fonte(8), Qt::AlignRight | Qt::AlignTop);
        }
        // Rounds up to whole rows before multiplying. The 26 entries make 13 rows, or 58.5 mm plus
        // a 4 mm gap; a 27th would make 14 rows.
        y += (valores.size() + 1) / 2 * 4.5 + 4;
        titulo.items << rotuloDaTabela(QStringLiteral("OBSERVAÇÕES GERAIS"), 0, y, W, 5, fonte(9, true));
        y += 5;
        ReportItem memo;
        memo.kind = ReportItem::Kind::Memo;
        memo.rectMm = QRectF(0, y, W, 4 * std::max<qsizetype>(1, dados.observacoesGerais.size()));
        memo.lines = dados.observacoesGerais;
        memo.font = fonte(8);
        titulo.items << memo;
        y += memo.rectMm.height() + 6;
        titulo.items << rotuloDaTabela(QStringLiteral("Atenciosamente,"), 0, y, W, 4);
        titulo.items << rotuloDaTabela(e.RazaoSocial.trimmed(), 0, y + 8, W, 4, fonte(8, true));
        // The signature starts at y + 8 and is 4 mm high, so 14 leaves 2 mm beneath it. With a
        // 22.5 mm company header and five general remarks, y is 185 here and the band is 199 mm
        // high.
        titulo.heightMm = y + 14;
        rep->titles << titulo;
        // All the content is in the title band, so the detail band is switched off and takes no
        // space.
        rep->detail.enabled = false;
        rep->detail.heightMm = 0;
        return rep;
    }

    // From here on the two grid layouts share the code. This flag selects the page setup, the
    // title, the extra address line and the set of columns.
    const bool inteira = layout == LayoutDaTabela::TabelaInteira;
    rep->setup = print::PageSetup::a4(inteira);
    rep->setup.title = inteira ? QStringLiteral("Tabela Inteira") : QStringLiteral("Tabela (Principais Tarifas)");
    const double W = rep->setup.printableMm().width();
    Band &cab = rep->pageHeader;
    cab.enabled = true;
    double y = cabecalhoDaEmpresa(cab, e, W);
    ReportItem titulo = rotuloDaTabela(QStringLiteral("TABELA DE FRETE/ROTAS E TARIFAS"), 0, y + 1, W, 6, fonte(11, true));
    titulo.align = Qt::AlignHCenter | Qt::AlignTop;
    cab.items << titulo;
    cab.items << ReportItem::systemData(QStringLiteral("pagina"), QRectF(W - 40, 0, 40, 4), print::SystemData::PageOfPages,
                                        QStringLiteral("Página "));
    // The heading occupies y + 1 to y + 7, which leaves 1 mm before the body. With a company
    // header of 22.5 mm the page header is 30.5 mm high.
    cab.heightMm = y + 8;

    print::Group porTabela;
    porTabela.field = QStringLiteral("Tabela");
    // One string per report, shared by the closures of header and footer. The header overwrites it
    // for each table and the footer reads it afterwards, so the shared pointer keeps it alive
    // after this function returns.
    auto observacao = std::make_shared<QString>();
    blocoDoCliente(porTabela.header, inteira, W, observacao);
    rodapeDeObservacoes(porTabela.footer, dados.observacoesGerais, W, observacao);
    print::Group porRota;
    porRota.field = QStringLiteral("Rota");
    // A reference into porRota: whatever is added to hr, including the column titles attached
    // further down, belongs to the route group.
    Band &hr = porRota.header;
    hr.items << rotuloDaTabela(QStringLiteral("Rota/Percurso"), 0, 1, 24, 4, fonte(7.5, true));
    hr.items << expressao(24, 1, W / 2 - 24, 4, [](const print::RowSource *r) { return textoDaRota(r, "Rota") + QStringLiteral("  ") + percurso(r); },
                          fonte(7.5, true));
    hr.items << rotuloDaTabela(QStringLiteral("Produto"), W / 2, 1, 16, 4, fonte(7.5, true));
    hr.items << expressao(W / 2 + 16, 1, W / 4 - 16, 4, [](const print::RowSource *r) { return textoDaRota(r, "Produto"); });
    hr.items << rotuloDaTabela(QStringLiteral("Região"), W * 3 / 4, 1, 14, 4, fonte(7.5, true));
    hr.items << expressao(W * 3 / 4 + 14, 1, W / 4 - 14, 4, [](const print::RowSource *r) { return textoDaRota(r, "Observacao"); });
    // The column titles form a child band of the route header, so they come out again under each
    // route. Its 8 mm hold the 7 mm wrapped titles that colunas creates.
    Band titulos(BandType::Child, 8);
    if (inteira) {
        // The 28 weights add up to 267, so each unit is W / 267. At W = 267 the "%   Frete Valor"
        // title covers its own 9 mm and the untitled 10 mm after it, less 1, which makes 18 mm.
        // Adding or widening a column narrows all the others.
        colunas(titulos, rep->detail,
                {{"U.Med", "UnidadeDeMedida", "", 8}, {"De", "De", "0.00", 11}, {"Até", "Ate", "0.00", 11}, {"Oper.", "Operador", "", 6},
                 {"Valor", "Valor", "0.0000", 11}, {"Vlr Min", "ValorMinimo", "0.00", 10}, {"+ por Kilo", "ValorExcedente", "0.00", 10},
                 {"Excedente", "PesoExcedente", "0.00", 11}, {"Vlr por NF-e", "ValorPorNotaFiscal", "0.00", 10},
                 {"%   Frete Valor", "FreteValorAte", "0.00", 9}, {"", "FreteValorMinimo", "0.00", 10}, {"Vlr NF-e", "ValorDaNota", "0.00", 11},
                 {"%F.Vlr Acima", "FreteValorAcima", "0.000", 10}, {"Pedágio Min", "PedagioAte", "0.00", 10},
                 {"Fração Peso", "PedagioPeso", "0.0000", 12}, {"Ped Acima", "PedagioAcima", "0.00", 9}, {"Gris %", "Gris", "0.000", 9},
                 {"Gris Min", "GrisMinimo", "0.00", 9}, {"Ademe %", "Ademe", "0.000", 9}, {"Ademe Min", "AdemeMinimo", "0.00", 9},
                 {"Cat", "Cat", "0.00", 9}, {"Desp", "Despacho", "0.00", 9}, {"Seg %", "Seguro", "0.000", 9},
                 {"Tx Entr", "TaxaDeEntrega", "0.00", 9}, {"Tx Col", "TaxaDeColeta", "0.00", 9}, {"Outros", "Outros", "0.00", 9},
                 {"ICMS", "TabelaMaisIcms", "", 7}, {"Frete Minimo", "ValorMinimoDoFrete", "0.00", 11}},
                W);
    } else {
        // The toll fraction reads "100 KG 3,50" under one title; the rate "12,00 %".
        const QList<double> x = colunas(titulos, rep->detail,
                                        {{"F. PESO", "Valor", "0.00", 1}, {"FRAÇÃO PEDÁGIO", "PedagioPeso", "0", 1},
                                         {"", "PedagioAcima", "0.00", 1}, {"ADEME", "AdemeMinimo", "0.00", 1}, {"GRIS", "Gris", "0.000", 1},
                                         {"CAT", "Cat", "0.00", 1}, {"DESP", "Despacho", "0.00", 1}, {"AD-VALORE", "Seguro", "0.000", 1},
                                         {"TX COLETA", "TaxaDeColeta", "0.00", 1}, {"ICMS", "AliquotaContribuinte", "0.00", 1},
                                         {"FRETE MIN", "ValorMinimoDoFrete", "0.00", 1}},
                                        W);
        // Fixed unit marks placed in the gaps between columns. x[2] is where the toll amount
        // starts, just after the weight, and x[10] follows the ICMS rate, whose value ends 1.5 mm
        // before it. These indexes follow the list above: inserting or moving a column means
        // adjusting them.
        rep->detail.items << rotuloDaTabela(QStringLiteral("KG"), x[2], 0, 5, 4, fonte(6.5));
        rep->detail.items << rotuloDaTabela(QStringLiteral("%"), x[10] - 1.3, 0, 3, 4, fonte(6.5));
    }
    hr.children << titulos;
    hr.heightMm = 6;
    // The outer group goes first. With the route before the table, the nesting would no longer
    // match the order by of the query.
    rep->groups << porTabela << porRota;
    rep->detail.heightMm = 4;
    return rep;
}

// Builds the cover letter from the arguments and the company data alone; no row source is
// attached. Empty recipient fields are accepted, and their titles are printed with nothing beside
// them.
std::unique_ptr<print::Report> RelatorioDaCapa(const QString &cliente, const QString &pessoa, const QString &contato,
                                               const shell::TConfig &e, const QDateTime &agora)
{
    auto rep = std::make_unique<print::Report>();
    rep->setClock(agora);
    rep->setup = print::PageSetup::letter();
    rep->setup.title = QStringLiteral("Capa de Tabela de Frete");
    const double W = rep->setup.printableMm().width();
    // The height is fixed here because the number of lines is fixed. With a company header of 22.5
    // mm the signature ends at 123.5 mm, well within the 200.
    Band b(BandType::Title, 200);
    double y = cabecalhoDaEmpresa(b, e, W) + 10;
    b.items << rotuloDaTabela(e.Cidade.trimmed() + u'-' + e.Uf.trimmed() + u',' +
                          QLocale(QLocale::Portuguese, QLocale::Brazil).toString(agora, QStringLiteral("dd/MM/yyyy hh:mm")),
                      0, y, W, 5, fonte(10));
    y += 12;
    const std::pair<QString, QString> destinatario[] = {
        {QStringLiteral("Á"), cliente}, {QStringLiteral("A/C SR(a)"), pessoa}, {QStringLiteral("CONTATO"), contato}};
    for (const auto &[titulo, texto] : destinatario) {
        b.items << rotuloDaTabela(titulo, 0, y, 24, 5, fonte(10, true));
        b.items << rotuloDaTabela(texto, 24, y, W - 24, 5, fonte(10, true));
        y += 6;
    }
    y += 6;
    // The empty strings are deliberate blank lines: each advances y by 6 mm like the others.
    for (const QString &l : {QStringLiteral("Prezado(a)."),
                             QStringLiteral("Pela presente proposta, apresentamos para vossa apreciação e analise de nossos preços"),
                             QStringLiteral("para transporte de mercadorias conforme anexo:"), QString(),
                             QStringLiteral("Qualquer dúvida, estaremos a disposição."), QString(), QStringLiteral("Atenciosamente,")}) {
        b.items << rotuloDaTabela(l, 0, y, W, 5, fonte(10));
        y += 6;
    }
    b.items << rotuloDaTabela(e.RazaoSocial.trimmed(), 0, y + 8, W, 5, fonte(10, true));
    rep->titles << b;
    rep->detail.enabled = false;
    rep->detail.heightMm = 0;
    return rep;
}

// Returns the path without an extension. GeraPdf passes it to the exporter and adds the extensions
// when deleting old files, and EnviarEmail takes the attachment name from it. The document mask is
// removed first, since its punctuation may not be valid in a file name.
QString ArquivoDaTabela(const QString &tabela)
{
    return QDir(os::installSubFolder(QStringLiteral("Tabela"))).filePath(QStringLiteral("Tabela_") + shell::TiraMascaraDocumento(tabela).trimmed());
}

// --- print-type screen ---------------------------------------------------------------------

namespace {

// Runs a query and returns one column as trimmed strings, to fill a combo box. A failure is
// swallowed and gives an empty list, so the screen opens even when a suggestion list cannot be
// read.
QStringList coluna(remote::ConnectionBroker *c, const QString &sql, const data::Params &p, int indice = 0)
{
    QStringList out;
    try {
        for (const auto &r : c->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sql, p, -1}).packet.rows)
            out << r.value(indice).toString().trimmed();
    } catch (const std::exception &) {
    }
    return out;
}

} // namespace

// Builds the widgets and wires the signals; no table data is read until Define. Null brokers fall
// back to the application's shared ones. The object names match the member names or, for the
// buttons, identify widgets that have no member.
TForm_TipoDeImpressaoTF::TForm_TipoDeImpressaoTF(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_TipoDeImpressaoTF"));
    setWindowTitle(QStringLiteral("Tipo de Impressão de Tabela de Frete"));
    // The window deletes itself when closed, so whoever keeps a pointer to it needs one that
    // notices, as ImprimeTabelaDeFrete does with QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Sending goes through a replaceable function, called by EnviarEmail. It reports failure by
    // throwing, and a replacement must do the same, because no return value is checked.
    envia = [this](const net::MailMessage &m) { EnviaEmailDeEnvio(*m_comercial, QStringLiteral("TABELA DE FRETE"), m); };
    auto *v = new QVBoxLayout(this);
    Label_Tabela = new QLabel;
    Label_Tabela->setObjectName(QStringLiteral("Label_Tabela"));
    Label_Nome = new QLabel;
    Label_Nome->setObjectName(QStringLiteral("Label_Nome"));
    v->addWidget(Label_Tabela);
    v->addWidget(Label_Nome);
    auto *form = new QFormLayout;
    ComboBox_TipoDeImpressao = new QComboBox;
    ComboBox_TipoDeImpressao->setObjectName(QStringLiteral("ComboBox_TipoDeImpressao"));
    // The order is significant: layout() and setLayout() convert between this index and
    // LayoutDaTabela by a plain cast, so the items must follow the order of the enum.
    ComboBox_TipoDeImpressao->addItems({QStringLiteral("Tarifa Selecionada"), QStringLiteral("Tabela Inteira"),
                                        QStringLiteral("Tabela (Principais Tarifas)")});
    // Starts at "Tabela Inteira". The signal is not connected yet, so the handler does not run;
    // the cover check box is visible by default, which agrees with this index.
    ComboBox_TipoDeImpressao->setCurrentIndex(1);
    form->addRow(QStringLiteral("Tipo de Impressão"), ComboBox_TipoDeImpressao);
    CheckBox_Capa = new QCheckBox(QStringLiteral("Capa de Tabela"));
    CheckBox_Capa->setObjectName(QStringLiteral("CheckBox_Capa"));
    form->addRow(CheckBox_Capa);
    v->addLayout(form);

    m_grupoCapa = new QGroupBox(QStringLiteral("Destinar Capa de Tabela a:"));
    auto *gv = new QVBoxLayout(m_grupoCapa);
    PageControl_Capa = new QTabWidget;
    PageControl_Capa->setObjectName(QStringLiteral("PageControl_Capa"));
    ComboBox_Divisao = new QComboBox;
    ComboBox_Divisao->setObjectName(QStringLiteral("ComboBox_Divisao"));
    // The position of the tabs matters: ImprimeCapa chooses its source by tab index, 0 for the
    // sector, 1 for a registered contact and any other for the typed name.
    PageControl_Capa->addTab(ComboBox_Divisao, QStringLiteral("Setor/Pessoa"));
    ComboBox_Contato = new QComboBox;
    ComboBox_Contato->setObjectName(QStringLiteral("ComboBox_Contato"));
    PageControl_Capa->addTab(ComboBox_Contato, QStringLiteral("Contatos"));
    auto *avulso = new QWidget;
    auto *af = new QFormLayout(avulso);
    Edit_Nome = new QLineEdit;
    Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
    auto *fone = new ui::MaskEdit;
    fone->setEditMask(QStringLiteral("(99)99999-9999;1;_"));
    // The member is held as a plain line edit, but ImprimeCapa casts it back to MaskEdit without a
    // check, so the object stored here must remain a MaskEdit.
    Edit_Telefone = fone;
    Edit_Telefone->setObjectName(QStringLiteral("Edit_Telefone"));
    af->addRow(QStringLiteral("Nome"), Edit_Nome);
    af->addRow(QStringLiteral("Telefone"), Edit_Telefone);
    PageControl_Capa->addTab(avulso, QStringLiteral("Avulso"));
    gv->addWidget(PageControl_Capa);
    m_grupoCapa->hide();
    v->addWidget(m_grupoCapa);

    auto *emails = new QFormLayout;
    ComboBox_Email = new QComboBox;
    ComboBox_Email->setObjectName(QStringLiteral("ComboBox_Email"));
    // Editable, so the user can type an address that is not registered. EnviarEmail therefore
    // reads the current text and not the selected item.
    ComboBox_Email->setEditable(true);
    emails->addRow(QStringLiteral("e-mail"), ComboBox_Email);
    v->addLayout(emails);

    auto *botoes = new QHBoxLayout;
    auto *imprime = new QPushButton(QStringLiteral("Imprime Tabela de Frete"));
    imprime->setObjectName(QStringLiteral("BitBtn_ImprimeTabela"));
    m_botaoCapa = new QPushButton(QStringLiteral("Imprime Capa de Tabela de Frete"));
    m_botaoCapa->setObjectName(QStringLiteral("BitBtn_ImprimeCapa"));
    m_botaoCapa->hide();
    auto *email = new QPushButton(QStringLiteral("Enviar Email"));
    email->setObjectName(QStringLiteral("BitBtn_EnviarEmail"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    for (QPushButton *b : {imprime, m_botaoCapa, email, fechar})
        botoes->addWidget(b);
    v->addLayout(botoes);
    v->addStretch();
    connect(imprime, &QPushButton::clicked, this, [this] { ImprimeTabela(); });
    connect(m_botaoCapa, &QPushButton::clicked, this, [this] { ImprimeCapa(); });
    connect(email, &QPushButton::clicked, this, [this] { EnviarEmail(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Changing the layout resets the cover options. The cover is offered just with index 1, the
    // whole table. The explicit hide calls do not depend on toggled, which Qt emits only when the
    // check state really changes.
    connect(ComboBox_TipoDeImpressao, &QComboBox::currentIndexChanged, this, [this](int i) {
        CheckBox_Capa->setChecked(false);
        CheckBox_Capa->setVisible(i == 1);
        m_grupoCapa->hide();
        m_botaoCapa->hide();
    });
    connect(CheckBox_Capa, &QCheckBox::toggled, this, [this](bool on) {
        m_grupoCapa->setVisible(on);
        m_botaoCapa->setVisible(on);
    });
    resize(560, 360);
}

TForm_TipoDeImpressaoTF::~TForm_TipoDeImpressaoTF() = default;

// Loads the screen for one table and can be called again on an open window: each list is cleared
// before it is refilled, so a failed query leaves it empty and not with the previous client's
// entries. The trimmed table code serves both as Tabela and as the client's Cnpj.
void TForm_TipoDeImpressaoTF::Define(const QString &tabela, const QString &rota, const QString &tarifa, const QString &nome)
{
    m_tabela = tabela.trimmed();
    m_rota = rota;
    m_tarifa = tarifa;
    m_nome = nome;
    Label_Tabela->setText(m_tabela);
    Label_Nome->setText(nome);
    const data::Params chave{data::Param{QStringLiteral("Tabela"), m_tabela}};
    ComboBox_Divisao->clear();
    ComboBox_Divisao->addItems(coluna(m_licenca, QStringLiteral("Select Descricao From TABELADEFRETEDIVISAO where Tabela= :Tabela"), chave));
    ComboBox_Contato->clear();
    // The visible text is type and contact, while the item data carries name and contact in that
    // order. ImprimeCapa relies on it: position 0 becomes the person and position 1 the contact. A
    // failure leaves the list with what was added so far.
    try {
        const auto p = m_licenca->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                         QStringLiteral("Select TipoDeContato,Contato,Nome from ClienteContato where Cnpj=:Cnpj"),
                                                         {data::Param{QStringLiteral("Cnpj"), m_tabela}}, -1});
        for (const auto &r : p.packet.rows)
            ComboBox_Contato->addItem(r.value(0).toString().trimmed() + QStringLiteral(" - ") + r.value(1).toString().trimmed(),
                                      QStringList{r.value(2).toString().trimmed(), r.value(1).toString().trimmed()});
    } catch (const std::exception &) {
    }
    // The addresses always belong to the table on screen: one client's table never goes to another.
    ComboBox_Email->clear();
    // Offers just the contacts registered for receiving freight tables, not every address of the
    // client.
    ComboBox_Email->addItems(coluna(m_comercial, QStringLiteral("Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato"),
                                    {data::Param{QStringLiteral("Cnpj"), m_tabela},
                                     data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL TABELA DE FRETE")}}));
    // Selects the first address. With none registered the index is -1, the text stays empty, and
    // EnviarEmail asks for a destination until the user types one.
    ComboBox_Email->setCurrentIndex(ComboBox_Email->count() > 0 ? 0 : -1);
}

LayoutDaTabela TForm_TipoDeImpressaoTF::layout() const { return LayoutDaTabela(ComboBox_TipoDeImpressao->currentIndex()); }
void TForm_TipoDeImpressaoTF::setLayout(LayoutDaTabela l) { ComboBox_TipoDeImpressao->setCurrentIndex(int(l)); }

// Takes the time from the application server, so printed dates do not depend on the workstation's
// clock. If the call fails or returns an invalid date, the local clock is used and printing goes
// on.
static QDateTime agoraDoServidor(remote::ConnectionBroker *c)
{
    try {
        const QDateTime d = c->connection()->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        if (d.isValid())
            return d;
    } catch (const std::exception &) {
    }
    return QDateTime::currentDateTime();
}

void TForm_TipoDeImpressaoTF::ImprimeTabela()
{
    // Kept in a local because the report reads through a pointer into it; the temporary report on
    // the next line is destroyed first.
    const DadosDaTabela dados = LeDadosDaTabela(*m_licenca, layout(), m_tabela, m_rota, m_tarifa);
    RelatorioDaTabela(layout(), dados, shell::Config(), agoraDoServidor(m_licenca))->preview();
}

void TForm_TipoDeImpressaoTF::ImprimeCapa()
{
    QString pessoa, contato;
    switch (PageControl_Capa->currentIndex()) {
    case 0: pessoa = ComboBox_Divisao->currentText(); break;
    case 1: {
        // QStringList::value returns an empty string for an index out of range, so a list without
        // contacts gives blank fields and no failure.
        const QStringList c = ComboBox_Contato->currentData().toStringList();
        pessoa = c.value(0);
        contato = c.value(1);
        break;
    }
    // Typed data: the name is put in capitals, and the phone is read through the mask control's
    // own value().
    default:
        pessoa = Edit_Nome->text().toUpper();
        contato = static_cast<ui::MaskEdit *>(Edit_Telefone)->value();
    }
    RelatorioDaCapa(Label_Nome->text().trimmed(), pessoa, contato, shell::Config(), agoraDoServidor(m_licenca))->preview();
}

// Exports the chosen layout and returns the path the exporter gives. EnviarEmail treats an empty
// path as a failed export.
QString TForm_TipoDeImpressaoTF::GeraPdf()
{
    const QString base = ArquivoDaTabela(m_tabela);
    // Deletes earlier files of the same table before exporting, so an old PDF is not left to be
    // taken for the new one. Both spellings are tried because they are different files on a
    // case-sensitive file system.
    for (const char *ext : {".pdf", ".PDF"})
        QFile::remove(base + QLatin1String(ext));
    const DadosDaTabela dados = LeDadosDaTabela(*m_licenca, layout(), m_tabela, m_rota, m_tarifa);
    return RelatorioDaTabela(layout(), dados, shell::Config(), agoraDoServidor(m_licenca))->exportPdf(base);
}

// Checks the sending account, then the destination, and just then generates the PDF, so nothing is
// exported for a message that cannot go out. Returns true once envia has finished without
// throwing; most refusals show a message first.
bool TForm_TipoDeImpressaoTF::EnviarEmail()
{
    QString email, nome, smtp, usuario, senha, assunto, segura;
    int porta = 0;
    bool temConta = false;
    try {
        // The server fills the variables passed by reference, matched by position, so their order
        // is part of the call. Of these, the address, the name and the subject go into the message
        // below. The boolean result tells whether an account is configured.
        temConta = m_comercial->connection()->appServer()
                       .call(QStringLiteral("ContaDeEmailDeEnvio"),
                             {QStringLiteral("TABELA DE FRETE"), remote::Arg::ref(email), remote::Arg::ref(nome), remote::Arg::ref(smtp),
                              remote::Arg::ref(porta), remote::Arg::ref(usuario), remote::Arg::ref(senha), remote::Arg::ref(assunto),
                              remote::Arg::ref(segura)})
                       .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!temConta) {
        ui::showMessage(QStringLiteral("NÃO EXISTE UM E-MAIL DE ENVIO DE TABELA DE FRETE CONFIGURADO NA SUA FILIAL"));
        return false;
    }
    const QString destino = ComboBox_Email->currentText().trimmed();
    if (destino.isEmpty()) {
        ui::showMessage(QStringLiteral("Você precisa indicar um e-mail de destino da Tabela de Frete!"));
        ComboBox_Email->setFocus();
        return false;
    }
    // An empty path ends the attempt here, before the message is built.
    const QString pdf = GeraPdf();
    if (pdf.isEmpty())
        return false;
    net::MailMessage m;
    m.date = agoraDoServidor(m_licenca);
    m.to = {destino};
    m.organization = shell::Config().RazaoSocial.trimmed();
    m.subject = assunto;
    m.fromName = nome;
    m.fromAddress = email;
    // The last line is cut at 25 characters. "Fone " takes 5 of them, which leaves 20 for the
    // number.
    m.bodyLines = {QStringLiteral("Olá, tudo bem? "), QStringLiteral("Segue Anexo a Tabela de frete solicitada."),
                   QStringLiteral("Qualquer dúvida, entre em contato conosco no "), QStringLiteral("SAC - Serviço de Atendimento ao Cliente "),
                   (QStringLiteral("Fone ") + shell::Config().Fone).left(25)};
    try {
        net::MailAttachment anexo = net::MailAttachment::fromFile(pdf);
        // Sets the name the recipient sees, "Tabela_" plus the document without its mask and
        // ".pdf", whatever extension or path the exporter used on disk.
        anexo.fileName = QFileInfo(ArquivoDaTabela(m_tabela)).fileName() + QStringLiteral(".pdf");
        m.attachments << anexo;
    } catch (const net::SmtpError &) {
        // the message still goes, as it always did, without the file
    }
    // The waiting notice must be closed on both ways out. It is closed before the message box in
    // each, so that the notice is gone when the user has to answer.
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        envia(m);
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("email envido com sucesso!"));
    return true;
}

// Opens the print screen, or reuses it if it is already open, so there is one window at a time.
// Calling it for another table replaces what the open window shows.
void ImprimeTabelaDeFrete(const QString &tabela, const QString &rota, const QString &tarifa, const QString &nome)
{
    // QPointer becomes null when the window deletes itself on closing, so the next call creates a
    // new one and never touches a destroyed object.
    static QPointer<TForm_TipoDeImpressaoTF> tela;
    if (!tela)
        tela = new TForm_TipoDeImpressaoTF;
    tela->Define(tabela, rota, tarifa, nome);
    // showNormal also restores the window if it was minimised, and raise brings it in front.
    // Define has already run, so the screen appears filled in.
    tela->showNormal();
    tela->raise();
}

} // namespace cv::freight
