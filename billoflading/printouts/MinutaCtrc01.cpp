/*
 * Lays out the half-page report of code 0063 once, as a title band of fixed positions, and refills
 * it for each print. The constructor builds the band; preenche writes session and record texts
 * into items it finds by name, then gives the report a row source for the data fields. Two cells
 * are settled during printing by handlers that read the record preenche kept, so preenche has to
 * run before a preview or print. ImprimeMinutaCtrc adds message capture and turns errors into a
 * result, while the dispatcher's entry for 0063 calls the same printing step without that
 * handling.
 */
#include "billoflading/printouts/MinutaCtrc01.h"

#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/Minuta.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/LogoDeCliente.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::billoflading::printouts {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

namespace {

// Turns null by itself when the form is deleted, by LiberaForm_MinutaCtrc01 or at application
// exit, so the next Form_MinutaCtrc01 call sees that it has to create a new one.
QPointer<TForm_MinutaCtrc01> g_formMinutaCtrc01;

FontSpec fonteDa0063(double pontos = 10, bool negrito = false)
{
    FontSpec f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}
// 8 pt text is given a height of 3.6 mm, which is what lets the freight rows follow each other
// every 4.4 mm.
const FontSpec Pequena0063 = fonteDa0063(8);

// The height in millimetres follows the font: 10 pt gives 4.5, 8 pt gives 3.6 and 12 pt gives 5.4.
// A label needs a name only when preenche must find it again; the fixed captions pass an empty
// one.
ReportItem rotuloDa0063(const QString &nome, double x, double y, double w, const QString &texto, const FontSpec &f = fonteDa0063())
{
    return ReportItem::label(nome, QRectF(x, y, w, f.pointSize * 0.45), texto, f);
}

// The item is named after its field. A field placed twice in the band therefore needs another name
// for its items, as done below for the two cells on FreteTotal.
ReportItem campoDa0063(const QString &campo, double x, double y, double w, const FontSpec &f = fonteDa0063(),
                       const QString &formato = QString())
{
    return ReportItem::dataField(campo, QRectF(x, y, w, f.pointSize * 0.45), campo, formato, f);
}

// Takes and returns the item by value, so it can wrap a freshly made label or field inside the
// streaming expressions.
ReportItem centrado0063(ReportItem i)
{
    i.align = Qt::AlignHCenter | Qt::AlignTop;
    return i;
}

ReportItem aDireita0063(ReportItem i)
{
    i.align = Qt::AlignRight | Qt::AlignTop;
    return i;
}

const QString FormatoDoFrete0063 = QStringLiteral("0.00");

// The handlers set here keep the bare form pointer. That holds because the form owns the report,
// and the report owns this band with its items.
Band bandaDa0063(TForm_MinutaCtrc01 *form)
{
    Band b(BandType::Title, 133.1);
    b.name = QStringLiteral("QRBand1");
    // Just inside the printable width: 215.9 mm of paper less two side margins of 10 mm leaves
    // 195.9.
    const double largura = 195.8;
    const FontSpec negrito = fonteDa0063(10, true);
    const FontSpec grande = fonteDa0063(12, true);
    auto &it = b.items;

    // header box: logo, company lines, number and issue date, title, parties
    it << ReportItem::box(QRectF(0, 0.3, largura, 58.5));
    // Placed without a picture. preenche assigns one when the installation has a logo, and Zoom
    // fits it into the rectangle.
    ReportItem logo;
    logo.kind = ReportItem::Kind::Image;
    logo.name = QStringLiteral("QRImage_Padrao");
    logo.rectMm = QRectF(1.3, 1.6, 47.6, 27.3);
    logo.fit = print::ImageFit::Zoom;
    it << logo;
    // Name and top of each company line. The texts start empty and preenche looks the items up by
    // these exact names, writing through the result without a test, so a renamed item must be
    // renamed there too.
    const QList<std::pair<const char *, double>> empresa{
        {"QRLabel_Razao", 2.4}, {"QRLabel_Endereco", 8.2}, {"QRLabel_Cidade", 14.3}, {"QRLabel_Cep", 19.8}, {"QRLabel_Cnpj", 25.4}};
    for (const auto &[nome, topo] : empresa)
        it << rotuloDa0063(QLatin1String(nome), 53.7, topo, 106.4, QString());
    // A rectangle of zero width gives a vertical rule and one of zero height a horizontal rule.
    it << ReportItem::line(QRectF(161.1, 0.3, 0, 29.1));
    it << rotuloDa0063(QString(), 163.8, 2.6, 31, QString::fromUtf8("MINUTA NÚMERO"), negrito)
       << centrado0063(campoDa0063(QStringLiteral("Conhecimento"), 163.8, 9.3, 31, grande))
       << centrado0063(rotuloDa0063(QString(), 163.8, 17.7, 31, QString::fromUtf8("      EMISSÃO"), negrito))
       << centrado0063(campoDa0063(QStringLiteral("DataDeEmissao"), 163.8, 22.5, 31, grande));
    it << ReportItem::line(QRectF(0, 29.4, largura, 0)) << ReportItem::line(QRectF(0, 34.9, largura, 0))
       << rotuloDa0063(QString(), 78.1, 31.5, 60, QStringLiteral("MINUTA DE ENTREGA"), negrito);
    it << rotuloDa0063(QString(), 1.6, 37.3, 21, QStringLiteral("REMETENTE"), negrito)
       << campoDa0063(QStringLiteral("RazaoSocialRemetente"), 23.3, 37.3, 63)
       << rotuloDa0063(QStringLiteral("QRLabel_EnderecoRemetente"), 23.3, 42.9, 63, QString())
       << campoDa0063(QStringLiteral("BairroRemetente"), 23.3, 48.2, 63)
       << campoDa0063(QStringLiteral("CidadeRetente"), 23.3, 53.4, 56)
       << campoDa0063(QStringLiteral("UfRemetente"), 80.2, 53.4, 7)
       << ReportItem::line(QRectF(87.6, 34.9, 0, 23.9))
       << rotuloDa0063(QString(), 90.2, 37.3, 26, QString::fromUtf8("DESTINATÁRIO"), negrito)
       << campoDa0063(QStringLiteral("RazaoSocialDestinatario"), 116.7, 37.3, 78)
       << rotuloDa0063(QStringLiteral("QRLabel_Destino"), 116.7, 42.9, 78, QString())
       << campoDa0063(QStringLiteral("BairroDestinatario"), 116.7, 48.2, 78)
       << campoDa0063(QStringLiteral("CidadeDestinatario"), 116.7, 53.4, 70)
       << campoDa0063(QStringLiteral("UfDestinatario"), 187.3, 53.4, 8);

    // goods
    it << ReportItem::box(QRectF(0, 59.3, 153.5, 24.3)) << ReportItem::line(QRectF(0, 65.4, 153.5, 0))
       << rotuloDa0063(QString(), 54.5, 59.5, 60, QStringLiteral("Mercadoria Transportada"), negrito);
    // The NotaFiscal item is a label and not a data field: the number belongs to the nested notes,
    // so preenche reads it from there and writes it in.
    it << rotuloDa0063(QString(), 1.6, 66.1, 50, QStringLiteral("Notas Fiscais"), Pequena0063)
       << rotuloDa0063(QStringLiteral("NotaFiscal"), 1.6, 69.8, 50, QString(), Pequena0063)
       << rotuloDa0063(QString(), 55, 66.1, 40, QStringLiteral("Tipo de Frete"), Pequena0063)
       << campoDa0063(QStringLiteral("CifFob"), 55, 69.8, 40, Pequena0063)
       << rotuloDa0063(QString(), 100, 66.1, 50, QStringLiteral("Valor das Mercadorias"), Pequena0063)
       << campoDa0063(QStringLiteral("ValorDaNota"), 100, 69.8, 50, Pequena0063)
       << ReportItem::line(QRectF(0, 73.0, 153.5, 0));
    // Caption, field, left edge and width of each column. Captions go through fromUtf8 because
    // they may carry accents, while field names are plain Latin-1.
    const QList<std::tuple<const char *, const char *, double, double>> segunda{
        {"Natureza", "Natureza", 1.6, 47}, {"Qauntidade", "Volumes", 50, 23}, {"Espécie", "Especie", 75, 28},
        {"Peso", "Peso", 105, 23}, {"Meso M3", "PesoCubado", 130, 23}};
    for (const auto &[rotulo, campo, x, w] : segunda)
        it << rotuloDa0063(QString(), x, 75.1, w, QString::fromUtf8(rotulo), Pequena0063)
           << campoDa0063(QLatin1String(campo), x, 78.8, w, Pequena0063);

    // freight composition
    it << ReportItem::box(QRectF(154.0, 59.3, 41.5, 6.1)) << ReportItem::box(QRectF(154.0, 65.6, 41.5, 66.1))
       << rotuloDa0063(QString(), 154.8, 60.6, 40, QString::fromUtf8("Composição do Frete"), Pequena0063);
    const QList<std::pair<const char *, const char *>> composicao{
        {"Frete Peso", "FretePeso"},       {"Frete Percentual", "FretePercentual"}, {"Frete Valor", "FreteValor"},
        {"Peso Excedente", "FretePesoExcedente"}, {"Cat", "FreteCat"},       {"Despacho", "FreteDespacho"},
        {"Gris", "FreteGris"},             {"Ademe", "FreteAdeme_1"},          {"Pedágio", "FretePedagio"},
        {"Seguro", "FreteSeguro"},         {"Frete Coleta", "FreteColeta"},    {"Taxas Entrega", "FreteEntrega"},
    };
    // The twelve rows run from 66.7 to 115.1 mm. After the loop y is 66.7 + 12 x 4.4 = 119.5,
    // where the Outros row goes, ending at 123.1 and so above the rule at 124.6. One more pair in
    // the list would push Outros across that rule.
    double y = 66.7;
    for (const auto &[rotulo, campo] : composicao) {
        it << rotuloDa0063(QString(), 154.8, y, 22, QString::fromUtf8(rotulo), Pequena0063)
           << aDireita0063(campoDa0063(QLatin1String(campo), 174.6, y, 20, Pequena0063, FormatoDoFrete0063));
        y += 4.4;
    }
    // FreteTotal is only the carrier here: at print time QRDBText24Print replaces the text with a
    // sum of other fields. The cell gets its own name so it is not confused with the real total
    // below.
    ReportItem outros = aDireita0063(campoDa0063(QStringLiteral("FreteTotal"), 174.6, y, 20, Pequena0063, FormatoDoFrete0063));
    outros.name = QStringLiteral("QRDBText24");
    outros.onPrint = [form](QString &texto, bool &) { form->QRDBText24Print(texto); };
    it << rotuloDa0063(QString(), 154.8, y, 22, QStringLiteral("Outros"), Pequena0063) << outros
       << ReportItem::line(QRectF(154.0, 124.6, 41.5, 0))
       << rotuloDa0063(QString(), 154.8, 125.5, 22, QStringLiteral("Frete Total"), Pequena0063);
    ReportItem total = aDireita0063(campoDa0063(QStringLiteral("FreteTotal"), 174.6, 125.5, 20, Pequena0063, FormatoDoFrete0063));
    total.name = QStringLiteral("QRDBText_FreteTotal");
    it << total;

    // observations, vehicle and driver
    it << ReportItem::box(QRectF(0, 84.1, 153.5, 32.3))
       << rotuloDa0063(QString(), 1.9, 85.2, 40, QString::fromUtf8("Observações"), Pequena0063);
    // Its lines are replaced as a whole by preenche, one per observation row.
    ReportItem obs;
    obs.kind = ReportItem::Kind::Memo;
    obs.name = QStringLiteral("QRMemo_Obs");
    obs.rectMm = QRectF(2.6, 90.2, 149.0, 19.3);
    obs.font = fonteDa0063();
    obs.wordWrap = true;
    it << obs;
    it << rotuloDa0063(QString(), 1.6, 110.6, 11, QStringLiteral("Veiculo"), Pequena0063)
       << aDireita0063(campoDa0063(QStringLiteral("PlacaDoVeiculo"), 12.7, 110.6, 20, Pequena0063));
    // The caption doubles as the fallback: QRLabel33Print overwrites it when the plate is known,
    // otherwise the word Motorista stays on the paper.
    ReportItem motorista = rotuloDa0063(QStringLiteral("QRLabel33"), 34.7, 110.6, 110, QStringLiteral("Motorista"), Pequena0063);
    motorista.onPrint = [form](QString &texto, bool &) { form->QRLabel33Print(texto); };
    it << motorista;

    // receipt
    it << ReportItem::box(QRectF(0, 116.9, 153.5, 14.6))
       << rotuloDa0063(QString(), 1.1, 117.7, 150,
                       QString::fromUtf8("Recebi(emos) em perfeitas condições os volumes constantes desta minuta."), Pequena0063)
       << rotuloDa0063(QString(), 1.1, 124.1, 150,
                       QStringLiteral("Recebido em ____/____/________  Ass. ___________________________________"), negrito);
    return b;
}

// Previews or prints; false when the printer failed (the print message hook said why).
bool imprimeMinutaCtrc01(const QString &modo)
{
    // The form outlives the call, so it is filled again each time from the record the holder has
    // at that moment; skipping the fill would print the previous bill.
    TForm_MinutaCtrc01 &form = Form_MinutaCtrc01();
    form.preenche(Form_Cnh().ClientDataSet_CtrcImpNova, shell::Config());
    // A preview counts as success whatever the user does in it. Any other mode text goes to the
    // printer, and the result is then the printer's.
    if (modo == u"Visualizar") {
        form.QuickRep_Minuta->preview();
        return true;
    }
    return form.QuickRep_Minuta->print();
}

} // namespace

// Sets up what stays the same between bills. No record is bound yet; that is left to preenche.
TForm_MinutaCtrc01::TForm_MinutaCtrc01(QWidget *parent) : QWidget(parent), QuickRep_Minuta(std::make_unique<print::Report>())
{
    setObjectName(QStringLiteral("Form_MinutaCtrc01"));
    setWindowTitle(QStringLiteral("Minuta"));
    print::Report &r = *QuickRep_Minuta;
    r.setup.paperMm = QSizeF(215.9, 140);
    r.setup.landscape = false;
    r.setup.marginsMm = QMarginsF(10, 5, 10, 10);
    r.setup.title = QStringLiteral("Minuta de Entrega");
    // Allows the page to come out even if the row source has no rows.
    r.printIfEmpty = true;
    // preenche takes the first title band as this one, so no other title may be put before it.
    r.titles.append(bandaDa0063(this));
    // Held in a public member, so the driver lookup can be replaced without touching the print
    // handler. The holder is fetched when the lookup runs and not when the form is built, since it
    // may have been made anew in between.
    motoristaDaPlaca = [](const QString &placa) -> std::optional<QString> {
        const QList<QStringList> linhas = linhasDoGeralDoCnh(Form_Cnh(), consulta::MotoristaDaPlaca, {{QStringLiteral("Placa"), placa}});
        // No row means the plate is unknown, which must stay distinct from a vehicle whose driver
        // is empty: the first keeps the caption on the paper, the second prints a blank.
        if (linhas.isEmpty())
            return std::nullopt;
        return linhas.first().value(0);
    };
}

TForm_MinutaCtrc01::~TForm_MinutaCtrc01() = default;

void TForm_MinutaCtrc01::preenche(data::ClientDataSet *registro, const shell::TConfig &config)
{
    // Kept for the two print handlers, which run later, while the report is being produced.
    m_registro = registro;
    Band &b = QuickRep_Minuta->titles.first();
    const auto poe = [&b](const char *nome, const QString &texto) { b.item(QLatin1String(nome))->text = texto; };
    const print::layout::DataSetLayoutSource fonte(registro);
    const auto campo = [&fonte](const char *nome) { return fonte.text(QLatin1String(nome)); };

    // every row of the table is tested; one outside it leaves the picture as it was
    for (const QString &logo : instalacao::logosDaMinuta0063(config.NomeFantasia, config.Filial))
        b.item(QStringLiteral("QRImage_Padrao"))->image = shell::TForm_LogoDeCliente().imagem(logo).toImage();

    poe("QRLabel_Razao", config.RazaoSocial);
    // Parts are trimmed before joining, but the separators stay: "Rua", "Um" and "10" give "Rua Um
    // 10", and without a number a trailing space remains.
    poe("QRLabel_Endereco", config.TipoDeEndereco.trimmed() + u' ' + config.Endereco.trimmed() + u' ' + config.Numero.trimmed());
    poe("QRLabel_Cidade", config.Cidade.trimmed() + u'-' + config.Uf.trimmed());
    poe("QRLabel_Cep", config.Cep.trimmed());
    poe("QRLabel_Cnpj", config.CnpjEmpresa.trimmed());
    // Joins a party's address with dashes, which remain when a part is empty: "Rua", "Um" and no
    // number give "Rua - Um - ".
    const auto endereco = [&campo](const char *tipo, const char *rua, const char *numero) {
        return campo(tipo).trimmed() + QStringLiteral(" - ") + campo(rua).trimmed() + QStringLiteral(" - ") + campo(numero).trimmed();
    };
    poe("QRLabel_EnderecoRemetente", endereco("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"));
    poe("QRLabel_Destino", endereco("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"));
    // the notes row current when printing starts: the first of a freshly loaded record
    poe("NotaFiscal", fonte.rowText(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal")));

    // Collected afresh from all observation rows, so a bill without any clears the memo left by
    // the bill before.
    QStringList obs;
    for (int r = 0; r < fonte.rowCount(ObservacoesDoConhecimento); ++r)
        obs << fonte.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao"));
    b.item(QStringLiteral("QRMemo_Obs"))->lines = obs;

    // Replaces the constructor's general title by one carrying the bill: for number 1234 it
    // becomes "Minuta_1234".
    QuickRep_Minuta->setup.title = QStringLiteral("Minuta_") + campo("Conhecimento").trimmed();
    // The assignment destroys the source of the previous fill while the report still refers to it,
    // so setData has to follow at once. The form owns the source because the report receives a
    // bare pointer.
    m_dados = std::make_unique<print::DataSetRowSource>(registro);
    QuickRep_Minuta->setData(m_dados.get());
}

void TForm_MinutaCtrc01::QRDBText24Print(QString &texto)
{
    if (!m_registro)
        return;
    const auto valor = [this](const char *nome) { return m_registro->fieldByName(QLatin1String(nome))->asFloat(); };
    texto = shell::ValorComEspacos(5, 2, valor("FretePorNotaFiscal") + valor("FreteTaxas") + valor("FreteOutros"));
}

// Looks the driver up each time the cell is printed. A name found replaces the caption, an empty
// name blanks it, and an unknown plate leaves it.
void TForm_MinutaCtrc01::QRLabel33Print(QString &texto)
{
    if (!m_registro || !motoristaDaPlaca)
        return;
    // the plate as stored
    if (const std::optional<QString> nome = motoristaDaPlaca(m_registro->fieldByName(QStringLiteral("PlacaDoVeiculo"))->asString()))
        texto = *nome;
}

// The form has no parent, so its deletion is tied to the application's end. The connection goes
// away with the form, so one released earlier leaves nothing to run at exit. An application object
// must already exist.
TForm_MinutaCtrc01 &Form_MinutaCtrc01()
{
    if (!g_formMinutaCtrc01) {
        g_formMinutaCtrc01 = new TForm_MinutaCtrc01();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formMinutaCtrc01.data(), &QObject::deleteLater);
    }
    return *g_formMinutaCtrc01;
}

// Deleting null does nothing, so it may be called before the form was ever made.
void LiberaForm_MinutaCtrc01() { delete g_formMinutaCtrc01.data(); }

// Runs the print with a message hook of its own and reports the outcome as a value. Errors derived
// from std::exception, and those of the server, become Falhou with a text.
ResultadoDaImpressaoDoConhecimento ImprimeMinutaCtrc(const QString &Modo)
{
    using R = ResultadoDaImpressaoDoConhecimento;
    R r;
    QString dito;
    // Setting a null hook is the way to get hold of the one in place, which is needed both for
    // passing messages on and for restoring it.
    const print::MessageHook anterior = print::setPrintMessageHook(nullptr);
    // Remembers the last message and still forwards it. The lambda refers to locals of this call,
    // so it must not stay installed after the return.
    print::setPrintMessageHook([&](const QString &m) {
        dito = m;
        if (anterior)
            anterior(m);
    });
    try {
        if (imprimeMinutaCtrc01(Modo)) {
            r.situacao = R::Impresso;
        } else {
            r.situacao = R::Falhou;
            // The engine's own message is preferred; the general sentence serves when printing
            // failed without one.
            r.mensagem = dito.isEmpty() ? QString::fromUtf8("A impressão da minuta falhou.") : dito;
        }
    } catch (const data::RemoteError &e) {
        r.situacao = R::Falhou;
        r.mensagem = e.message();
    } catch (const std::exception &e) {
        r.situacao = R::Falhou;
        r.mensagem = QString::fromUtf8(e.what());
    }
    print::setPrintMessageHook(anterior);
    // A message that went through the hook has already been forwarded, so a box is shown only for
    // failures that produced none, such as a server error while filling.
    if (r.situacao == R::Falhou && dito.isEmpty())
        ui::showMessage(r.mensagem);
    return r;
}

// The dispatcher's entries of the two page reports.
LayoutDeConhecimento layoutDeMinutaDePagina(const QString &codigo)
{
    // This report works on the holder it is handed and builds its form per call.
    if (codigo == u"0051")
        return [](TForm_Cnh &form, const ArgumentosDoLayout &) { return ImprimeMinuta0051(form); };
    // The holder passed in is not used, since the fill goes through Form_Cnh() itself. Only the
    // mode matters, and failures reach the dispatcher as false or as an exception.
    if (codigo == u"0063")
        return [](TForm_Cnh &, const ArgumentosDoLayout &a) { return imprimeMinutaCtrc01(a.modo); };
    // An empty function tells the caller that the code belongs to another table.
    return {};
}

} // namespace cv::billoflading::printouts
