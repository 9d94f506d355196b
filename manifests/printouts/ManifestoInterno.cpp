/*
 * Builds the landscape A4 report of a trip's internal manifest: a header, one detail line per
 * bill, and a summary with totals, observations and signatures. The constructor reads the
 * observations and the destination's tax number once, then lays out the bands at positions chosen
 * by the form, leaving the items that depend on the data blank but named. While printing, each
 * band's beforePrint handler fills those items by name from the datasets of TForm_ImpressaoViagem.
 * The detail handler also adds to m_somas, which the report's beforePrint clears and the summary
 * handler prints, so the totals depend on that order.
 */
#include "manifests/printouts/ManifestoInterno.h"

#include "manifests/ConsultasDaImpressao.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"

#include <QDateTime>

namespace cv::manifests::printouts {

namespace {

using print::Band;
using print::FontSpec;
using print::ReportItem;

// Length in millimetres of the full-width rules, which start at 0.3. The last column ends at
// 276.2, inside them.
constexpr double LarguraDoManifesto = 276.8;

FontSpec fonteDoManifesto(double tamanho, bool negrito = false, bool italico = false)
{
    FontSpec f;
    f.family = QStringLiteral("Courier New");
    f.pointSize = tamanho;
    f.bold = negrito;
    f.italic = italico;
    return f;
}

// A text item at left/top/width in millimetres, as tall as its font.
ReportItem textoDoManifesto(const char *nome, double l, double t, double w, double tamanho, bool negrito = true,
                            Qt::Alignment alinhamento = Qt::AlignLeft, const QString &texto = {})
{
    // A point is 0.3528 mm and 1.25 allows for line spacing, so 8 points give a height of 3.53 mm
    // and 7 points 3.09 mm. Fixed labels pass a null name and stay unnamed, since no handler has
    // to find them later.
    ReportItem i = ReportItem::label(nome ? QLatin1String(nome) : QString(), QRectF(l, t, w, tamanho * 0.3528 * 1.25), texto, fonteDoManifesto(tamanho, negrito));
    i.align = alinhamento | Qt::AlignTop;
    return i;
}

// A line item is a rectangle with one side of zero: no height makes it horizontal, no width
// vertical.
ReportItem reguaDoManifesto(double l, double t, double w) { return ReportItem::line(QRectF(l, t, w, 0)); }
ReportItem verticalDoManifesto(double l, double t, double h) { return ReportItem::line(QRectF(l, t, 0, h)); }

// A null, closed or empty dataset and an absent field all give an empty text. The report prints
// even with no bills, so the handlers rely on this instead of testing each dataset themselves. The
// trimming also matters to callers that compare the result, as with "FR" or "CIF".
QString campoDoManifesto(const data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// Follows the same rule as the text reader, with zero for whatever cannot be read, so the sums can
// add the result directly.
double numeroDoManifesto(const data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return 0;
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asFloat() : 0;
}

// Drops the time of day; hours are printed from fields of their own. A null date gives an empty
// text.
QString dataDoManifesto(const data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    if (!f || f->isNull())
        return {};
    return f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Amounts as the page prints them: "0.00", "0.000", with the Brazilian decimal comma.
QString valorDoManifesto(double v) { return text::formatFloat(u"0.00", v); }
// Weights carry three decimals where money carries two.
QString pesoDoManifesto(double v) { return text::formatFloat(u"0.000", v); }

void defineTexto(Band &b, const char *nome, const QString &texto)
{
    // A name the band does not have is passed over without effect. The handlers depend on that:
    // they fill Natureza, PesoM3 or CnpjDestino on every form, though some forms leave those items
    // out. A misspelt name therefore shows only as a blank on the page.
    if (ReportItem *i = b.item(QLatin1String(nome))) {
        i->text = texto;
        // A memo item keeps its content in lines as well, so both are set.
        if (i->kind == ReportItem::Kind::Memo)
            i->lines = QStringList{texto};
    }
}

// A detail column whose text is cut at the column's width.
ReportItem colunaDoManifesto(const char *nome, double l, double w, Qt::Alignment alinhamento)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Memo;
    i.name = QLatin1String(nome);
    // The 3.4 mm height from 0.3 ends at 3.7, inside the 4.0 mm detail band, which leaves room for
    // a single line of text.
    i.rectMm = QRectF(l, 0.3, w, 3.4);
    i.font = fonteDoManifesto(7);
    i.align = alinhamento | Qt::AlignTop;
    return i;
}

// Where the items of the three forms stand when they differ.
struct PosicoesDoManifesto {
    // The defaults are the base form's layout; the other two forms are described as changes to it.
    // The flags tell whether an item exists at all, the numbers are millimetres or, for the
    // tamanho fields, points.
    bool naturezaEspecie = true;
    bool pesoM3 = true;
    bool cnpjDoDestino = true;
    double remetente = 87.8, destinatario = 132.6, cidadeUf = 173.8, larguraDosNomes = 36.2;
    double larguraDaCidade = 26.7;
    double totais = 87.8;
    double pesoReal = 215.4;
    double larguraDoLogo = 54.2, empresa = 55.0, larguraDaEmpresa = 71.4, tamanhoDoCnpj = 7;
    // Tops of the three observation lines in the summary band. The first must clear whatever
    // stands to its right, so it goes together with larguraDaObservacao.
    double observacoes[3] = {14.8, 19.6, 24.3};
    double tamanhoDaObservacao = 7, larguraDaObservacao = 250;
    double saida = 28.6;
};

PosicoesDoManifesto posicoesDoManifesto(ManifestoInterno forma)
{
    PosicoesDoManifesto p;
    if (forma == ManifestoInterno::Base)
        return p;
    // Common to the two other forms. The narrower logo ends at 38.1, just before the company block
    // at 39.4, and that block ends at 126.2, before the vertical line at 127.3; a change to one of
    // these widths has to keep that sequence.
    p.cnpjDoDestino = false;
    p.larguraDoLogo = 37.8;
    p.empresa = 39.4;
    p.larguraDaEmpresa = 86.8;
    p.tamanhoDoCnpj = 8;
    p.tamanhoDaObservacao = 8;
    // Here the observations start beside the FOB total, so they must stop before its label at 218:
    // 23.8 + 187.3 is 211.1. On the base form they start at 14.8, below that total (10.3 + 4.41 =
    // 14.71), and can be 250 wide.
    p.larguraDaObservacao = 187.3;
    p.saida = 25.9;
    if (forma == ManifestoInterno::ZNQ) {
        // Leaving out Natureza and Especie frees the space from 56.1 on. The names move left and
        // widen to 44.2: the sender ends at 101.3 before the recipient at 103.7, and the recipient
        // at 147.9 before the city at 149.8.
        p.naturezaEspecie = false;
        p.remetente = 57.1;
        p.destinatario = 103.7;
        p.cidadeUf = 149.8;
        p.larguraDosNomes = 44.2;
        p.larguraDaCidade = 44.2;
        p.totais = 103.7;
        p.observacoes[0] = 10.6, p.observacoes[1] = 15.1, p.observacoes[2] = 19.8;
    } else {
        // Without the M3 weight the real weight moves right into part of the gap, ending at 231.7
        // instead of 227.8.
        p.pesoM3 = false;
        p.pesoReal = 219.3;
        p.observacoes[0] = 10.8, p.observacoes[1] = 15.3, p.observacoes[2] = 20.1;
    }
    return p;
}

// The detail's columns: name, heading, left, width, right-aligned.
struct ColunaDoManifesto {
    // The name is also the detail item's name, so it must match the one the detail handler fills.
    // The heading is UTF-8 text.
    const char *nome;
    const char *titulo;
    double l, w;
    bool direita;
};

// Used for both the headings and the detail items, which keeps each heading above its column.
// Frete has to stay last, because the header names its last item as the freight heading.
QList<ColunaDoManifesto> colunasDoManifesto(const PosicoesDoManifesto &p)
{
    QList<ColunaDoManifesto> c{{"Conhecimento", "CT-e", 0.5, 15.1, false},
                               {"DataDeEmissao", "Emissão", 16.4, 13.8, false},
                               {"CifFob", "C/F", 33.6, 6.3, false},
                               {"NotaFiscal", "NF-e", 40.2, 11.4, false},
                               {"QtdeNf", "*", 52.4, 3.2, false}};
    if (p.naturezaEspecie)
        c += {{"Natureza", "Natureza", 56.1, 15.9, false}, {"Especie", "Espécie", 73.0, 13.8, false}};
    c += {{"Remetente", "Remetente", p.remetente, p.larguraDosNomes, false},
          {"Destinatario", "Destinatário", p.destinatario, p.larguraDosNomes, false},
          {"CidadeUf", "Cidade/UF", p.cidadeUf, p.larguraDaCidade, false},
          {"Volumes", "Volumes", 202.4, 9.0, true},
          {"Peso", "Peso Real", p.pesoReal, 12.4, true}};
    if (p.pesoM3)
        c.append({"PesoM3", "Peso M3", 230.2, 12.4, true});
    c += {{"ValorDaNota", "V. NF-e", 245.5, 14.0, true}, {"Frete", "Frete", 262.2, 14.0, true}};
    return c;
}

// BRIVALDES prints the drivers' rest rules in the first two observation lines.
constexpr auto JornadaDoMotorista1 =
    "CONFORME LEI 12.619 DE 30/04/2012, O MOTORISTA DEVERA EFETUAR UMA PARADA DE 30 MINUTOS A CADA 4 HORAS DE VIAGEM.";
constexpr auto JornadaDoMotorista2 =
    "E TAMBÉM DEVERA CONSIDERAR UM INTERVALO DE 11 HORAS ENTRE UMA JORNADA E OUTRA, O CUMPRIMENTO DESTAS NORMAS SERA DE "
    "RESPONSABILIDADE DO MOTORISTA.";

} // namespace

QString logoDoManifestoInterno(const QString &nomeFantasia)
{
    struct Logo { const char *instalacao; const char *imagem; };
    static const Logo logos[] = {
        {"CABRUNEL", "Cabrunel"}, {"VRK TRANSPORTES", "Vrk"},  {"VARSEL", "Varsel"},       {"KHB", "Khb"},
        {"STEVIRA", "Stevira"},   {"UZMA MATRIZ SP", "Uzma"},  {"KELBUTO", "Kelbuto"},     {"LONVERDE", "Lonverde"},
        {"ZANQUESA", "Zanquesa"}, {"RODOVIARIO KDW", "KDW"},   {"PRUVANEL", "Pruvanel"},   {"VANTOREL", "Vantorel"},
        {"QUENDORA", "Quendora"}, {"TAVRIX", "Tavrix"},        {"GESTROVA", "Gestrova"},   {"KW3DAN", "Kw3Dan"},
        {"JLM", "JLM"},           {"NOBRISCA", "Nobrisca"},    {"WUP", "WUP"},             {"DRULMEC", "Drulmec"},
        {"ULMAREGIO", "Ulmaregio"}, {"FIMBROT", "Fimbrot"},    {"QIRMO", "Qirmo"},         {"TESKAVO", "Teskavo"},
        {"KOLMADRE", "Kolmadre"}, {"ZNQ", "ZNQ"},              {"PENDALVO", "Pendalvo"},   {"BRIVALDES", "Brivaldes"},
        {"DOVELMARINO", "Dovelmarino"}, {"FENDRAL", "Fendral"},
    };
    // The match is exact and case-sensitive once the outer blanks are gone. A name that is not in
    // the table gives an empty text, and the header then leaves the logo without an image. The
    // names are distinct, so running on after a match changes nothing.
    const QString nome = nomeFantasia.trimmed();
    QString achado;
    for (const Logo &l : logos)
        if (nome == QLatin1String(l.instalacao))
            achado = QLatin1String(l.imagem);
    return achado;
}

TForm_ImpManifestoNovo::TForm_ImpManifestoNovo(TForm_ImpressaoViagem &dados, const shell::TConfig &config, ManifestoInterno forma)
    : QuickRep_Relatorio(std::make_unique<print::Report>()), m_dados(dados), m_config(config), m_forma(forma)
{
    // Indexed by the value of forma, so the order here must follow the enum's.
    static const char *const nomes[] = {"Form_ImpManifestoNovo", "Form_ImpManifestoNovoZNQ", "Form_ImpManifestoNovoDovelmarino"};
    setObjectName(QLatin1String(nomes[int(forma)]));

    // the first three observation lines of the trip
    data::ClientDataSet *obs = dados.ClientDataSet_ViagemObs;
    // This only reads a dataset that is already open; a closed one adds no observations. The limit
    // of three keeps the index inside Observacao.
    if (obs->active()) {
        int n = 0;
        for (obs->first(); !obs->eof() && n < 3; obs->next())
            Observacao[n++] = obs->fieldByName(QStringLiteral("Observacao"))->asString();
    }

    // the destination branch's tax number
    const QString filialDestino = campoDoManifesto(dados.ClientDataSet_ViaManifestoNovo, "FilialDestino");
    // "FR" means out of route and has no branch to look up. Forms that do not print the number
    // skip the query as well. The shared work dataset is closed before and after, and a branch
    // that is not found leaves an empty text.
    if (posicoesDoManifesto(forma).cnpjDoDestino && filialDestino != QLatin1String("FR")) {
        data::ClientDataSet *g = dados.ClientDataSet_Geral;
        g->close();
        g->setCommandText(QString::fromUtf8(consulta::CnpjDaFilial));
        g->setParam(QStringLiteral("Filial"), filialDestino);
        g->open();
        m_cnpjDoDestino = g->isEmpty() ? QString() : g->field(0)->asString().trimmed();
        g->close();
    }

    print::Report &r = *QuickRep_Relatorio;
    r.setup = print::PageSetup::a4(true);
    r.setup.title = QStringLiteral("Manifesto Interno de Viagem ") + campoDoManifesto(dados.ClientDataSet_ViaManifestoNovo, "Manifesto");
    // A manifest without bills still prints its header and summary.
    r.printIfEmpty = true;
    // The report is given a plain pointer, so m_linhas keeps the ownership and must live for as
    // long as the report can print.
    m_linhas = std::make_unique<print::DataSetRowSource>(dados.ClientDataSet_ViagemManifestoCtrcNovo);
    r.setData(m_linhas.get());
    // Clears the sums at the start of each pass. Without it, ten bills previewed and then printed
    // would be counted as twenty.
    r.beforePrint = [this] { m_somas = {}; };
    // These calls only place items and register handlers. The handlers capture this and read
    // m_dados when they run, so the form must stay where it is and the data form must outlive it.
    // ComValorDoFrete is read at that time too, and can therefore be set after construction.
    montaCabecalho();
    montaDetalhe();
    montaResumo();
}

// Defined here because deleting through a unique_ptr needs the complete types, which this file
// includes.
TForm_ImpManifestoNovo::~TForm_ImpManifestoNovo() = default;

// Company data comes from the configuration and is written once, at build time; trip, manifest and
// destination items get only a place here and are filled by the handler at the end.
void TForm_ImpManifestoNovo::montaCabecalho()
{
    const PosicoesDoManifesto p = posicoesDoManifesto(m_forma);
    const shell::TConfig &c = m_config;
    Band &b = QuickRep_Relatorio->columnHeader;
    b.enabled = true;
    b.heightMm = 46.8;
    QList<ReportItem> &it = b.items;

    ReportItem logo;
    logo.kind = ReportItem::Kind::Image;
    logo.name = QStringLiteral("Logo");
    logo.rectMm = QRectF(0.3, 0.8, p.larguraDoLogo, 20.5);
    logo.fit = print::ImageFit::Zoom;
    const QString nomeDoLogo = logoDoManifestoInterno(c.NomeFantasia);
    // With no image the logo item is still added, so the block beside it keeps its position.
    if (!nomeDoLogo.isEmpty())
        logo.image = shell::TForm_LogoDeCliente().imagem(nomeDoLogo).toImage();
    it.append(logo);

    const double e = p.empresa, we = p.larguraDaEmpresa;
    it.append(textoDoManifesto("Empresa", e, 1.6, we, 8, true, Qt::AlignLeft, c.RazaoSocial.trimmed()));
    it.append(textoDoManifesto("Endereco", e, 5.8, we, 8, true, Qt::AlignLeft,
                               c.TipoDeEndereco.trimmed() + u' ' + c.Endereco.trimmed() + u',' + c.Numero.trimmed()));
    it.append(textoDoManifesto("Bairro", e, 10.1, we, 8, true, Qt::AlignLeft,
                               c.Bairro.trimmed() + u'-' + c.Cidade.trimmed() + u'/' + c.Uf.trimmed()));
    it.append(textoDoManifesto("Cep", e, 14.0, we, 8, true, Qt::AlignLeft,
                               QStringLiteral("Cep ") + c.Cep.trimmed() + QStringLiteral(" - Fone ") + c.Fone.trimmed()));
    it.append(textoDoManifesto("Cnpj", e, 17.7, we, p.tamanhoDoCnpj, true, Qt::AlignLeft,
                               QStringLiteral("CNPJ ") + c.CnpjFilial.trimmed() + QStringLiteral(" - IE ") + c.Inscricao.trimmed()));
    it.append(verticalDoManifesto(127.3, 0.3, 22.2));

    // the destination block; without the tax number line the others move up one step
    const double passos[] = {1.6, 5.8, 10.1, 14.3, 18.3};
    // With the tax number on the first step, t starts one step lower: destination at 5.8, address
    // at 10.1, district at 14.3 and postal code at 18.3. Without it they stand at 1.6, 5.8 and
    // 10.1, and the postal code takes 14.0 to line up with the company's own.
    const double *t = p.cnpjDoDestino ? passos + 1 : passos;
    if (p.cnpjDoDestino)
        it.append(textoDoManifesto("CnpjDestino", 130.4, 1.6, 88.9, 8));
    it.append(textoDoManifesto("Destino", 130.4, t[0], 88.9, 8));
    it.append(textoDoManifesto("EnderecoDestino", 130.4, t[1], 88.9, 8));
    it.append(textoDoManifesto("BairroDestino", 130.4, t[2], 88.9, 8));
    it.append(textoDoManifesto("CepDestino", 130.4, p.cnpjDoDestino ? t[3] : 14.0, 88.9, 8));
    it.append(verticalDoManifesto(220.4, 0.3, 22.2));

    const char *rotulos[] = {"Data Emissão", "Página", "Viagem nº ", "Manifesto nº ", "Previsão Chegada"};
    const double topos[] = {1.6, 5.8, 10.1, 14.0, 17.7};
    for (int i = 0; i < 5; ++i)
        it.append(textoDoManifesto(nullptr, 221.2, topos[i], 30, 8, true, Qt::AlignLeft, QString::fromUtf8(rotulos[i])));
    it.append(textoDoManifesto("Emissao", 252.4, 1.1, 22.8, 8, true, Qt::AlignRight));
    // The page number is supplied by the report itself, so this item needs no line in the handler.
    ReportItem pagina = ReportItem::systemData(QStringLiteral("Pagina"), QRectF(252.4, 5.8, 22.8, 3.5), print::SystemData::PageNumber);
    pagina.font = fonteDoManifesto(8, true);
    pagina.align = Qt::AlignRight | Qt::AlignTop;
    it.append(pagina);
    it.append(textoDoManifesto("Viagem", 252.4, 10.1, 22.8, 8, true, Qt::AlignRight));
    it.append(textoDoManifesto("Manifesto", 252.4, 14.0, 22.8, 8, true, Qt::AlignRight));
    it.append(textoDoManifesto("Previsao", 252.4, 17.7, 22.8, 8, true, Qt::AlignRight));
    it.append(reguaDoManifesto(0.3, 22.5, LarguraDoManifesto));

    it.append(textoDoManifesto(nullptr, 1.3, 23.5, 14, 8, true, Qt::AlignLeft, QString::fromUtf8("Veículo")));
    it.append(textoDoManifesto(nullptr, 1.3, 28.0, 14, 8, true, Qt::AlignLeft, QStringLiteral("Carreta")));
    it.append(textoDoManifesto(nullptr, 1.3, 32.8, 14, 8, true, Qt::AlignLeft, QStringLiteral("Marca")));
    it.append(textoDoManifesto("Placa", 16.1, 23.5, 27, 8));
    it.append(textoDoManifesto("SegundaPlaca", 16.1, 28.0, 27, 8));
    it.append(textoDoManifesto("Marca", 16.1, 32.8, 27, 8));
    it.append(textoDoManifesto(nullptr, 44.2, 23.5, 21, 8, true, Qt::AlignLeft, QStringLiteral("Motorista")));
    it.append(textoDoManifesto("NomeDoMotorista", 66.1, 23.5, 78, 8));
    it.append(textoDoManifesto("EnderecoDoMotorista", 66.1, 28.0, 78, 8));
    it.append(textoDoManifesto("BairroDoMotorista", 66.1, 32.8, 78, 8));
    it.append(textoDoManifesto(nullptr, 44.2, 37.0, 21, 8, true, Qt::AlignLeft, QStringLiteral("Fone / CPF")));
    it.append(textoDoManifesto("Telefone", 66.1, 37.0, 32, 8));
    it.append(textoDoManifesto("CpfDoMotorista", 99.0, 37.0, 30, 8, true, Qt::AlignRight));
    it.append(textoDoManifesto(nullptr, 147.1, 29.1, 57.4, 10, true, Qt::AlignLeft, QStringLiteral("MANIFESTO INTERNO DE VIAGEM")));
    it.append(reguaDoManifesto(0.3, 41.5, 276.5));
    // The headings stand at 42.3 and, at 7 points, end near 45.4, inside the band's 46.8 mm.
    for (const ColunaDoManifesto &col : colunasDoManifesto(p))
        it.append(textoDoManifesto(nullptr, col.l, 42.3, col.w, 7, false, col.direita ? Qt::AlignRight : Qt::AlignLeft,
                                   QString::fromUtf8(col.titulo)));
    // the freight heading is the last column's
    it.last().name = QStringLiteral("TituloFrete");

    b.beforePrint = [this](Band &b) {
        const data::ClientDataSet *v = m_dados.ClientDataSet_ViaNovo;
        const data::ClientDataSet *m = m_dados.ClientDataSet_ViaManifestoNovo;
        const bool foraDeRota = campoDoManifesto(m, "FilialDestino") == QLatin1String("FR");
        // An out-of-route manifest has no destination branch, so the address lines are blanked on
        // purpose; otherwise texts such as "Cep  - Fone " would print with nothing in them.
        if (foraDeRota) {
            defineTexto(b, "CnpjDestino", {});
            defineTexto(b, "Destino", QStringLiteral("Destino - FORA DE ROTA"));
            defineTexto(b, "EnderecoDestino", {});
            defineTexto(b, "BairroDestino", {});
            defineTexto(b, "CepDestino", {});
        } else {
            defineTexto(b, "CnpjDestino", QStringLiteral("CNPJ - ") + m_cnpjDoDestino);
            // The destination is printed as a branch of the same firm: its code comes from the
            // manifest and the company name from the configuration.
            defineTexto(b, "Destino", QStringLiteral("Destino - ") + campoDoManifesto(m, "SiglaDestino") + u'-' +
                                          m_config.RazaoSocial.trimmed());
            defineTexto(b, "EnderecoDestino", campoDoManifesto(m, "TipoDeEnderecoDestino") + u' ' +
                                                  campoDoManifesto(m, "EnderecoDestino") + u' ' + campoDoManifesto(m, "NumeroDestino"));
            defineTexto(b, "BairroDestino", campoDoManifesto(m, "BairroDestino") + u'-' + campoDoManifesto(m, "CidadeDestino") + u'/' +
                                                campoDoManifesto(m, "UfDestino"));
            defineTexto(b, "CepDestino", QStringLiteral("Cep ") + campoDoManifesto(m, "CepDestino") + QStringLiteral(" - Fone ") +
                                             campoDoManifesto(m, "FoneDestino"));
        }
        defineTexto(b, "Emissao", dataDoManifesto(v, "Emissao"));
        defineTexto(b, "Viagem", campoDoManifesto(m, "NumeroDaViagem"));
        defineTexto(b, "Manifesto", campoDoManifesto(m, "Manifesto"));
        defineTexto(b, "Previsao", dataDoManifesto(v, "DataPrevisaoChegada"));
        defineTexto(b, "Placa", campoDoManifesto(v, "Placa"));
        defineTexto(b, "SegundaPlaca", campoDoManifesto(v, "SegundaPlaca"));
        defineTexto(b, "Marca", campoDoManifesto(v, "Marca"));
        defineTexto(b, "NomeDoMotorista", campoDoManifesto(v, "NomeDoMotorista"));
        // On the trip dataset these address fields are the driver's; the destination's carry the
        // suffix Destino and come from the manifest.
        defineTexto(b, "EnderecoDoMotorista", campoDoManifesto(v, "TipoDeEndereco") + u' ' + campoDoManifesto(v, "Endereco") + u' ' +
                                                  campoDoManifesto(v, "Numero"));
        defineTexto(b, "BairroDoMotorista",
                    campoDoManifesto(v, "Bairro") + u' ' + campoDoManifesto(v, "Cidade") + u' ' + campoDoManifesto(v, "Uf"));
        defineTexto(b, "Telefone", campoDoManifesto(v, "Telefone"));
        // The Motorista field holds the driver's tax number, not the name, which has its own
        // field.
        defineTexto(b, "CpfDoMotorista", campoDoManifesto(v, "Motorista"));
        // Blanked on the copy without values, where the amounts below are blank too.
        defineTexto(b, "TituloFrete", ComValorDoFrete ? QStringLiteral("Frete") : QString());
        return true;
    };
}

void TForm_ImpManifestoNovo::montaDetalhe()
{
    const PosicoesDoManifesto p = posicoesDoManifesto(m_forma);
    Band &b = QuickRep_Relatorio->detail;
    b.heightMm = 4.0;
    for (const ColunaDoManifesto &col : colunasDoManifesto(p)) {
        const QByteArray nome(col.nome);
        // The invoice mark is a single sign, so it is centred under its "*" heading; other columns
        // follow the side given in the table.
        const Qt::Alignment a = nome == "QtdeNf" ? Qt::AlignHCenter : (col.direita ? Qt::AlignRight : Qt::AlignLeft);
        // names run into the next column unless cut; numbers and dates print whole
        if (nome == "Natureza" || nome == "Especie" || nome == "Remetente" || nome == "Destinatario" || nome == "CidadeUf")
            b.items.append(colunaDoManifesto(col.nome, col.l, col.w, a));
        else
            b.items.append(textoDoManifesto(col.nome, col.l, 0.3, col.w, 7, false, a));
    }
    b.beforePrint = [this](Band &b) {
        const data::ClientDataSet *d = m_dados.ClientDataSet_ViagemManifestoCtrcNovo;
        const double peso = numeroDoManifesto(d, "Peso"), cubado = numeroDoManifesto(d, "PesoCubado");
        // A bill without cubic weight counts with its real weight: 120 kilos and no cubic weight
        // give 120, while 120 with a cubic weight of 150 gives 150. The same value is printed and
        // summed, so the total agrees with the column.
        const double pesoM3 = cubado != 0 ? cubado : peso;
        const double valor = numeroDoManifesto(d, "ValorDaNota"), frete = numeroDoManifesto(d, "FreteTotal");
        // Volumes are cut to a whole number before they are printed and summed, so both show the
        // same figure.
        const int volumes = int(numeroDoManifesto(d, "Volumes"));
        const QString cifFob = campoDoManifesto(d, "CifFob");
        defineTexto(b, "Conhecimento", campoDoManifesto(d, "Conhecimento"));
        defineTexto(b, "DataDeEmissao", dataDoManifesto(d, "DataDeEmissao"));
        defineTexto(b, "CifFob", cifFob);
        defineTexto(b, "NotaFiscal", campoDoManifesto(d, "NotaFiscal"));
        // A missing or zero count also gives "-", which the legend in the summary explains as one
        // invoice.
        defineTexto(b, "QtdeNf", numeroDoManifesto(d, "QtdeNf") < 2 ? QStringLiteral("-") : QStringLiteral("+"));
        defineTexto(b, "Natureza", campoDoManifesto(d, "Natureza"));
        defineTexto(b, "Especie", campoDoManifesto(d, "Especie"));
        // The field is read under the name NomeDoRemente, while the item on the page is called
        // Remetente.
        defineTexto(b, "Remetente", campoDoManifesto(d, "NomeDoRemente"));
        defineTexto(b, "Destinatario", campoDoManifesto(d, "NomeDoDestinatario"));
        // The city is cut to 30 characters before the state is added, so a long name cannot push
        // the state out by itself; the memo item then cuts at the column's width.
        defineTexto(b, "CidadeUf", campoDoManifesto(d, "Cidade").left(30).trimmed() + u'/' + campoDoManifesto(d, "Uf"));
        defineTexto(b, "Volumes", QString::number(volumes));
        defineTexto(b, "Peso", pesoDoManifesto(peso));
        defineTexto(b, "PesoM3", pesoDoManifesto(pesoM3));
        defineTexto(b, "ValorDaNota", valorDoManifesto(valor));
        defineTexto(b, "Frete", ComValorDoFrete ? valorDoManifesto(frete) : QString());
        // the sums count the rows printed in this pass, with or without the freight shown
        ++m_somas.conhecimentos;
        m_somas.volumes += volumes;
        m_somas.pesoReal += peso;
        m_somas.pesoCubado += pesoM3;
        m_somas.valorDaNota += valor;
        m_somas.frete += frete;
        // Bills of other kinds enter only the general freight: CIF 100, FOB 50 and a blank kind of
        // 20 give a total of 170 against 100 and 50.
        if (cifFob == QLatin1String("CIF"))
            m_somas.freteCif += frete;
        else if (cifFob == QLatin1String("FOB"))
            m_somas.freteFob += frete;
        return true;
    };
}

// Places the totals, seals, observations and signatures in a band of 50.3 mm. As in the header,
// the values are filled in later by name, after the detail handler has summed the bills.
void TForm_ImpManifestoNovo::montaResumo()
{
    const PosicoesDoManifesto p = posicoesDoManifesto(m_forma);
    Band &b = QuickRep_Relatorio->summary;
    b.enabled = true;
    b.heightMm = 50.3;
    QList<ReportItem> &it = b.items;
    ReportItem legenda = textoDoManifesto("Legenda", 0.5, 0.5, 80, 7, true, Qt::AlignLeft,
                                          QStringLiteral("* (-) uma NF-e (+) mais de uma NF-e"));
    legenda.font.italic = true;
    it.append(legenda);
    it.append(textoDoManifesto("Totais", p.totais, 0.5, 100, 7));
    // Each total shares its column's right edge but is as wide or wider, to make room for larger
    // figures: volumes end at 211.4 in both (193.7 + 17.7 and 202.4 + 9.0), and freight at 276.2.
    // Moving a column means moving its total.
    it.append(textoDoManifesto("TotalVolumes", 193.7, 0.5, 17.7, 7, true, Qt::AlignRight));
    it.append(textoDoManifesto("TotalPeso", p.pesoReal, 0.5, 12.4, 7, true, Qt::AlignRight));
    if (p.pesoM3)
        it.append(textoDoManifesto("TotalPesoM3", 229.9, 0.5, 12.7, 7, true, Qt::AlignRight));
    it.append(textoDoManifesto("TotalNota", 244.5, 0.5, 15.0, 7, true, Qt::AlignRight));
    it.append(textoDoManifesto("TotalFrete", 260.3, 0.5, 15.9, 7, true, Qt::AlignRight));
    it.append(reguaDoManifesto(0.3, 4.2, LarguraDoManifesto));
    it.append(textoDoManifesto(nullptr, 0.5, 4.8, 22, 8, false, Qt::AlignLeft, QStringLiteral("Lacres")));
    it.append(textoDoManifesto("Lacre", 23.8, 4.8, 190, 8, false));
    it.append(textoDoManifesto("RotuloCif", 218.0, 6.1, 32, 10));
    it.append(textoDoManifesto("TotalCif", 250.8, 6.1, 25, 10, true, Qt::AlignRight));
    it.append(textoDoManifesto("RotuloFob", 218.0, 10.3, 32, 10));
    it.append(textoDoManifesto("TotalFob", 250.8, 10.3, 25, 10, true, Qt::AlignRight));
    it.append(textoDoManifesto(nullptr, 0.5, p.observacoes[0], 22, 8, false, Qt::AlignLeft, QString::fromUtf8("Observações")));
    // The byte array behind the name is a temporary that lasts until the call returns; that is
    // enough, because textoDoManifesto turns the name into a QString.
    for (int i = 0; i < 3; ++i)
        it.append(textoDoManifesto(QStringLiteral("Observacao%1").arg(i + 1).toLatin1().constData(), 23.8, p.observacoes[i],
                                   p.larguraDaObservacao, p.tamanhoDaObservacao, false));
    it.append(textoDoManifesto("Saida", 0.5, p.saida, 200, 8, false));
    const QString linha(40, u'_');
    it.append(textoDoManifesto(nullptr, 11.6, 33.3, 80, 8, false, Qt::AlignHCenter, linha));
    it.append(textoDoManifesto("AssinaturaEmpresa", 11.6, 38.4, 80, 8, false, Qt::AlignHCenter, m_config.RazaoSocial.trimmed()));
    it.append(textoDoManifesto("AssinaturaCnpj", 11.6, 43.4, 80, 8, false, Qt::AlignHCenter, m_config.CnpjFilial.trimmed()));
    it.append(textoDoManifesto(nullptr, 105.8, 33.3, 80, 8, false, Qt::AlignHCenter, linha));
    it.append(textoDoManifesto("AssinaturaMotorista", 105.8, 38.4, 80, 8, false, Qt::AlignHCenter));
    it.append(textoDoManifesto("AssinaturaCpf", 105.8, 43.4, 80, 8, false, Qt::AlignHCenter));

    b.beforePrint = [this](Band &b) {
        const data::ClientDataSet *v = m_dados.ClientDataSet_ViaNovo;
        const data::ClientDataSet *d = m_dados.ClientDataSet_ViagemManifestoCtrcNovo;
        const Somas &s = m_somas;
        // The bill count comes from the rows printed in this pass, but the invoice count from the
        // dataset's aggregate, which is read only while the dataset is open.
        const int notas = d->active() ? d->aggregateValue(QStringLiteral("TotalQtdeNf")).toInt() : 0;
        defineTexto(b, "Totais", QStringLiteral("TOTAIS -> %1 CTe(s) %2 NFe(e)").arg(s.conhecimentos).arg(notas));
        defineTexto(b, "TotalVolumes", QString::number(s.volumes));
        defineTexto(b, "TotalPeso", pesoDoManifesto(s.pesoReal));
        defineTexto(b, "TotalPesoM3", pesoDoManifesto(s.pesoCubado));
        defineTexto(b, "TotalNota", valorDoManifesto(s.valorDaNota));
        // The sums are kept in either case; on the copy without values only their text is left
        // blank, together with the CIF and FOB labels.
        defineTexto(b, "TotalFrete", ComValorDoFrete ? valorDoManifesto(s.frete) : QString());
        defineTexto(b, "Lacre", campoDoManifesto(v, "Lacre"));
        defineTexto(b, "RotuloCif", ComValorDoFrete ? QStringLiteral("Total Frete CIF") : QString());
        defineTexto(b, "TotalCif", ComValorDoFrete ? valorDoManifesto(s.freteCif) : QString());
        defineTexto(b, "RotuloFob", ComValorDoFrete ? QStringLiteral("Total Frete FOB") : QString());
        defineTexto(b, "TotalFob", ComValorDoFrete ? valorDoManifesto(s.freteFob) : QString());
        // A local copy, so that replacing lines here leaves Observacao unchanged for the next
        // pass.
        QString obs[3] = {Observacao[0], Observacao[1], Observacao[2]};
        // Applies to the base form only. The two rule lines take the first places and the trip's
        // first observation moves to the third; its second and third observations are not printed
        // in this case.
        if (m_forma == ManifestoInterno::Base && m_config.NomeFantasia.trimmed() == QLatin1String("BRIVALDES")) {
            obs[0] = QString::fromUtf8(JornadaDoMotorista1);
            obs[1] = QString::fromUtf8(JornadaDoMotorista2);
            obs[2] = Observacao[0];
        }
        defineTexto(b, "Observacao1", obs[0].trimmed());
        defineTexto(b, "Observacao2", obs[1].trimmed());
        defineTexto(b, "Observacao3", obs[2].trimmed());
        defineTexto(b, "Saida", QStringLiteral("Saída em ") + dataDoManifesto(v, "DataSaida") + QStringLiteral(" as ") +
                                    campoDoManifesto(v, "HoraSaida") + QStringLiteral(" - Previsão de chegada em ") +
                                    dataDoManifesto(v, "DataPrevisaoChegada") + QStringLiteral(" as ") +
                                    campoDoManifesto(v, "HoraPrevisaoChegada"));
        // The driver signs on the right with the name and tax number from the trip; the company's
        // side was already written at build time.
        defineTexto(b, "AssinaturaMotorista", campoDoManifesto(v, "NomeDoMotorista"));
        defineTexto(b, "AssinaturaCpf", campoDoManifesto(v, "Motorista"));
        return true;
    };
}

// This and the class below only choose the form; the differences in layout come from
// posicoesDoManifesto, and the handlers are shared.
TForm_ImpManifestoNovoZNQ::TForm_ImpManifestoNovoZNQ(TForm_ImpressaoViagem &dados, const shell::TConfig &config)
    : TForm_ImpManifestoNovo(dados, config, ManifestoInterno::ZNQ) {}

TForm_ImpManifestoNovoDovelmarino::TForm_ImpManifestoNovoDovelmarino(TForm_ImpressaoViagem &dados, const shell::TConfig &config)
    : TForm_ImpManifestoNovo(dados, config, ManifestoInterno::Dovelmarino) {}

} // namespace cv::manifests::printouts
