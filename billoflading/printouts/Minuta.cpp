/*
 * Builds, fills and previews the one-page delivery draft. The form's constructor lays out the
 * whole page as a single title band, placing items in millimetres; preenche() then finds the named
 * items in that band and sets their text, lines or image, while the data fields read the record
 * through a row source. Names are the link between the two steps, so an item renamed in one must
 * be renamed in the other. Lookups outside the record arrive as callbacks that all run on the bill
 * form's one general dataset. ImprimeMinuta0051() ties the steps together and must fill the form
 * before previewing it.
 */
#include "billoflading/printouts/Minuta.h"

#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/LogoDeCliente.h"

#include <cmath>

namespace cv::billoflading::printouts {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

namespace {

FontSpec fonteDa0051(double pontos = 10, bool negrito = false, const QString &familia = QStringLiteral("Arial"))
{
    FontSpec f;
    f.family = familia;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// The height follows the font at 0.45 mm per point: 10 points give 4.5 mm, a little more than the
// 3.5 mm of the type itself. A label created with an empty name is fixed text that preenche()
// never looks up.
ReportItem rotuloDa0051(const QString &nome, double x, double y, double w, const QString &texto, const FontSpec &f = fonteDa0051())
{
    return ReportItem::label(nome, QRectF(x, y, w, f.pointSize * 0.45), texto, f);
}

// The field name doubles as the item's name. The value comes from the row source, so preenche()
// doesn't set these items one by one.
ReportItem campoDa0051(const QString &campo, double x, double y, double w, const FontSpec &f = fonteDa0051())
{
    return ReportItem::dataField(campo, QRectF(x, y, w, f.pointSize * 0.45), campo, QString(), f);
}

ReportItem quadradoDa0051(double x, double y) { return ReportItem::box(QRectF(x, y, 3, 3), 0.2); }

// As long as the column heading below, 66 characters. The invoice rows and the totals are laid out
// to the same width.
const QString LinhaDeNotas0051 = QString(66, u'-');

// Used both for the empty page and as the start of the filled list, so heading and rule stay the
// same in both.
QStringList linhasFixasDasNotas0051()
{
    return {QStringLiteral("NOTA FISCAL  VOLUME    O.COMPRA             PEDIDO            PESO"), LinhaDeNotas0051};
}

// The page as designed: every area in the title band, top to bottom.
Band bandaDa0051()
{
    // The lowest box ends at 220 + 34 = 254 mm, just inside the band's 256.
    Band b(BandType::Title, 256);
    b.name = QStringLiteral("QRBand1");
    const double largura = 195.9;
    const FontSpec negrito = fonteDa0051(10, true);
    auto &it = b.items;

    // heading box
    it << ReportItem::box(QRectF(0, 0, largura, 30));
    // Starts without a picture; preenche() supplies one only when the installation has a logo
    // name.
    ReportItem logo;
    logo.kind = ReportItem::Kind::Image;
    logo.name = QStringLiteral("QRImage_Padrao");
    logo.rectMm = QRectF(1, 1, 45, 28);
    logo.fit = print::ImageFit::Zoom;
    it << logo;
    const char *cabecalho[] = {"QRLabel_Razao", "QRLabel_Endereco", "QRLabel_Cidade", "QRLabel_Cep", "QRLabel_Cnpj", "QRLabel_Email"};
    for (int i = 0; i < 6; ++i)
        it << rotuloDa0051(QLatin1String(cabecalho[i]), 49, 1.5 + i * 4.6, 107, QString());
    // Zero width makes a vertical rule; the horizontal ones have zero height.
    it << ReportItem::line(QRectF(158, 0, 0, 30));
    // The label helper has no alignment argument, so centred items are built as variables and
    // adjusted before being added.
    ReportItem numero = rotuloDa0051(QString(), 159, 2, 36, QString::fromUtf8("MINUTA NÚMERO"), negrito);
    numero.align = Qt::AlignHCenter | Qt::AlignTop;
    it << numero;
    ReportItem conhecimento = campoDa0051(QStringLiteral("Conhecimento"), 159, 7.5, 36, fonteDa0051(12, true));
    conhecimento.align = Qt::AlignHCenter | Qt::AlignTop;
    it << conhecimento;
    ReportItem emissao = rotuloDa0051(QString(), 159, 15.5, 36, QString::fromUtf8("      EMISSÃO"), negrito);
    emissao.align = Qt::AlignHCenter | Qt::AlignTop;
    it << emissao;
    ReportItem data = campoDa0051(QStringLiteral("DataDeEmissao"), 159, 21, 36, fonteDa0051(12, true));
    data.align = Qt::AlignHCenter | Qt::AlignTop;
    it << data;

    // title between rules
    it << ReportItem::line(QRectF(0, 31.5, largura, 0));
    ReportItem titulo = rotuloDa0051(QString(), 0, 33, largura, QStringLiteral("MINUTA DE ENTREGA"), negrito);
    titulo.align = Qt::AlignHCenter | Qt::AlignTop;
    it << titulo << ReportItem::line(QRectF(0, 38.5, largura, 0));

    // the two parties
    it << rotuloDa0051(QString(), 1, 40, 22, QStringLiteral("REMETENTE"), negrito)
       << campoDa0051(QStringLiteral("RazaoSocialRemetente"), 24, 40, 72)
       << rotuloDa0051(QStringLiteral("QRLabel_EnderecoRemetente"), 1, 45, 95, QString())
       << campoDa0051(QStringLiteral("BairroRemetente"), 1, 50, 95)
       << campoDa0051(QStringLiteral("CidadeRetente"), 1, 55, 78)
       << campoDa0051(QStringLiteral("UfRemetente"), 80, 55, 10)
       << rotuloDa0051(QString(), 1, 62, 22, QStringLiteral("TELEFONE"), negrito)
       << rotuloDa0051(QStringLiteral("QRLabel_FoneRemetente"), 24, 62, 72, QString());
    // Runs from 38.5 to 73.5 mm, stopping just above the notes box at 74.
    it << ReportItem::line(QRectF(97.5, 38.5, 0, 35));
    it << rotuloDa0051(QString(), 99, 40, 26, QString::fromUtf8("DESTINATÁRIO"), negrito)
       << campoDa0051(QStringLiteral("RazaoSocialDestinatario"), 126, 40, 69)
       << rotuloDa0051(QStringLiteral("QRLabel_Destino"), 99, 45, 96, QString())
       << rotuloDa0051(QString(), 99, 50, 27, QStringLiteral("COMPLEMENTO"), negrito)
       << rotuloDa0051(QStringLiteral("QRLabel_Complemento"), 127, 50, 68, QString())
       << campoDa0051(QStringLiteral("BairroDestinatario"), 99, 55, 60)
       << rotuloDa0051(QString(), 160, 55, 9, QStringLiteral("CEP"), negrito)
       << campoDa0051(QStringLiteral("CepDestinatario"), 170, 55, 25)
       << campoDa0051(QStringLiteral("CidadeDestinatario"), 99, 60, 85)
       << campoDa0051(QStringLiteral("UfDestinatario"), 186, 60, 9)
       << rotuloDa0051(QString(), 99, 65, 24, QStringLiteral("TELEFONES"), negrito)
       << rotuloDa0051(QStringLiteral("QRLabel_Fone1"), 124, 65, 71, QString())
       << rotuloDa0051(QStringLiteral("QRLabel_Fone2"), 124, 69, 71, QString());

    // the notes box and its checklist
    it << ReportItem::box(QRectF(0, 74, largura, 102));
    ReportItem notas;
    notas.kind = ReportItem::Kind::Memo;
    notas.name = QStringLiteral("Notas");
    notas.rectMm = QRectF(0.2, 75, largura - 0.4, 74);
    notas.lines = linhasFixasDasNotas0051();
    // The columns are made by counting characters, so the font must be fixed-pitch. At 14 points,
    // 66 characters take about 195.6 mm, practically the memo's full width, which leaves no room
    // for a larger size or longer rows.
    notas.font = fonteDa0051(14, true, QStringLiteral("Courier New"));
    it << notas;
    const FontSpec lista = fonteDa0051(9);
    it << ReportItem::line(QRectF(0, 150, largura, 0));
    // each text and the square ticked by hand just after it
    const QList<std::tuple<double, double, const char *, double>> marcas{
        {2, 152, "Divisor de Talheres  OK", 37}, {52, 152, "Puxadores  OK", 77}, {92, 152, "Portas de Vidro        OK", 127},
        {142, 152, "Local de Entrega      OK", 178}, {2, 158, "Quantidade", 20}, {52, 158, "Volumes Avariados   SIM", 89},
        {102, 158, "NÃO", 110},
    };
    // The label is as wide as the gap up to its square. The first entry starts at 2 with its
    // square at 37, so its text gets 35 mm and the square covers 37 to 40.
    for (const auto &[x, y, texto, quadrado] : marcas)
        it << rotuloDa0051(QString(), x, y, quadrado - x, QString::fromUtf8(texto), lista) << quadradoDa0051(quadrado, y);
    it << rotuloDa0051(QString(), 2, 164, 190, QStringLiteral("QUAL? ") + QString(58, u'_'), lista)
       << rotuloDa0051(QString(), 2, 170, 190, QString::fromUtf8("OBSERVAÇÃO ") + QString(89, u'_'), lista);

    // observations
    it << ReportItem::box(QRectF(0, 178, largura, 40))
       << rotuloDa0051(QString(), 2, 179, 60, QString::fromUtf8("OBSERVAÇÃO"), negrito)
       << ReportItem::line(QRectF(0, 184, largura, 0));
    ReportItem obs;
    obs.kind = ReportItem::Kind::Memo;
    obs.name = QStringLiteral("QRMemo_Obs");
    obs.rectMm = QRectF(2, 185, largura - 4, 32);
    obs.font = fonteDa0051();
    // Observations are free text and may be wider than the memo. The invoice memo leaves this
    // unset, since its rows already have a set width.
    obs.wordWrap = true;
    it << obs;

    // receipt
    it << ReportItem::box(QRectF(0, 220, largura, 34))
       << rotuloDa0051(QString(), 2, 222, 25, QStringLiteral("Entregar em"))
       << campoDa0051(QStringLiteral("DataDeEntrega"), 28, 222, 50, negrito)
       << rotuloDa0051(QString(), 2, 230, 190,
                       QStringLiteral("Recebido em ____/____/________  Ass. _____________________________"), negrito)
       << rotuloDa0051(QString(), 2, 238, 30, QStringLiteral("Quem Recebeu"))
       << rotuloDa0051(QString(), 30, 238, 100, QString(41, u'_'))
       << rotuloDa0051(QString(), 2, 246, 190, QString::fromUtf8("Horário: Chegada ______:______  Saída ______:______"));
    return b;
}

} // namespace

// Runs a query on the form's shared general dataset and returns each row as a list of texts. The
// rows are copied out, so a result stays valid after the next query reuses the dataset, but
// whatever the dataset held before is lost. No rows give an empty list.
QList<QStringList> linhasDoGeralDoCnh(TForm_Cnh &form, const char *sql, const QList<std::pair<QString, QString>> &params)
{
    data::ClientDataSet *ds = form.ClientDataSet_Geral;
    // The dataset is left open at the end of each call, so it is closed here before the command
    // changes.
    ds->close();
    ds->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ds->setParam(nome, valor);
    ds->open();
    QList<QStringList> linhas;
    for (ds->first(); !ds->eof(); ds->next()) {
        QStringList l;
        for (int i = 0; i < ds->fieldCount(); ++i)
            l << ds->field(i)->asString();
        linhas << l;
    }
    return linhas;
}

// The callbacks keep a pointer to the form and must not be used after it is gone.
ConsultasDaMinuta0051 consultasDaMinuta0051(TForm_Cnh &form)
{
    TForm_Cnh *f = &form;
    const auto doRegistro = [f](const char *campo) {
        return f->ClientDataSet_CtrcImpNova->fieldByName(QLatin1String(campo))->asString();
    };
    ConsultasDaMinuta0051 c;
    // First column of the first row. value() returns an empty item when the index is missing, so a
    // client without a row yields an empty text.
    c.complemento = [f](const QString &cnpj) {
        return linhasDoGeralDoCnh(*f, consulta::ComplementoDoCliente, {{QStringLiteral("Cnpj"), cnpj}}).value(0).value(0);
    };
    c.telefones = [f](const QString &cnpj) {
        QStringList fones;
        for (const QStringList &l : linhasDoGeralDoCnh(*f, consulta::ContatosMenosTipos,
                                                       {{QStringLiteral("TipoDeContato1"), QStringLiteral("DATA DE NASCIMENTO")},
                                                        {QStringLiteral("TipoDeContato2"), QStringLiteral("E-MAIL")},
                                                        {QStringLiteral("TipoDeContato3"), QStringLiteral("SITE")},
                                                        {QStringLiteral("Cnpj"), cnpj}}))
            fones << l.value(0);
        // One entry per row, possibly none, so callers pick numbers with value(n) instead of
        // indexing.
        return fones;
    };
    // The branch and control number are read now, from the current record, and kept by value; only
    // the invoice varies per call. The whole first row is returned because preenche() uses two of
    // its columns.
    c.pedidoDaNota = [f, filial = doRegistro("FilialLancamento"), controle = doRegistro("Controle")](const QString &nota) {
        return linhasDoGeralDoCnh(*f, consulta::PedidoDaNota,
                                  {{QStringLiteral("FilialLancamento"), filial}, {QStringLiteral("Controle"), controle},
                                   {QStringLiteral("NotaFiscal"), nota}})
            .value(0);
    };
    return c;
}

// The band must be added here, since preenche() starts from titles.first(). There is no detail
// band: the page is complete with the title alone.
TForm_Minuta::TForm_Minuta(QWidget *parent) : QWidget(parent), QuickRep_Minuta(std::make_unique<print::Report>())
{
    setObjectName(QStringLiteral("Form_Minuta"));
    setWindowTitle(QStringLiteral("Minuta"));
    print::Report &r = *QuickRep_Minuta;
    r.setup = print::PageSetup::letter();
    r.setup.title = QStringLiteral("Minuta de Entrega");
    r.printIfEmpty = true;
    r.titles.append(bandaDa0051());
}

// Defined here, where Report and DataSetRowSource are complete types, as unique_ptr needs in order
// to delete them.
TForm_Minuta::~TForm_Minuta() = default;

void TForm_Minuta::preenche(data::ClientDataSet *registro, const ConsultasDaMinuta0051 &consultas, const shell::TConfig &config)
{
    namespace i = instalacao;
    Band &b = QuickRep_Minuta->titles.first();
    // An unknown name is skipped silently, so a misspelled one shows up only as a label left as it
    // was. The logo and the two memos are reached through b.item() directly and must exist in the
    // band.
    const auto poe = [&b](const char *nome, const QString &texto) {
        if (ReportItem *item = b.item(QLatin1String(nome)))
            item->text = texto;
    };
    const print::layout::DataSetLayoutSource fonte(registro);
    const auto campo = [&fonte](const char *nome) { return fonte.text(QLatin1String(nome)); };

    const QString logo = i::logoDaMinuta0051(config.NomeFantasia);
    if (!logo.isEmpty())
        b.item(QStringLiteral("QRImage_Padrao"))->image = shell::TForm_LogoDeCliente().imagem(logo).toImage();

    poe("QRLabel_Razao", config.RazaoSocial);
    poe("QRLabel_Endereco", config.TipoDeEndereco.trimmed() + u' ' + config.Endereco.trimmed() + u' ' + config.Numero.trimmed());
    poe("QRLabel_Cidade", config.Cidade.trimmed() + u'-' + config.Uf.trimmed());
    poe("QRLabel_Cep", config.Cep.trimmed());
    poe("QRLabel_Cnpj", config.CnpjEmpresa.trimmed());
    // Some installations print phone numbers alone on this line; the others print the e-mail
    // followed by one phone.
    if (i::foneSemEmailNaMinuta0051(config.NomeFantasia))
        poe("QRLabel_Email", QStringLiteral("FONE ") + config.Fone.trimmed() + i::segundoTelefoneDaMinuta0051());
    else
        poe("QRLabel_Email", QStringLiteral("e-mail ") + config.EMail.trimmed() + QStringLiteral(" FONE ") + config.Fone.trimmed());

    for (const char *nome : {"QRLabel_Fone1", "QRLabel_Fone2", "QRLabel_FoneRemetente", "QRLabel_Complemento"})
        poe(nome, QString());
    poe("QRLabel_Complemento", consultas.complemento(campo("CnpjDestinatario")));
    // Each call runs a query, so the list is kept and read twice. With a single number, the second
    // label stays empty.
    const QStringList fonesDoDestino = consultas.telefones(campo("CnpjDestinatario"));
    poe("QRLabel_Fone1", fonesDoDestino.value(0));
    poe("QRLabel_Fone2", fonesDoDestino.value(1));
    poe("QRLabel_FoneRemetente", consultas.telefones(campo("CnpjRemetente")).value(0));

    // Joins the trimmed parts with " - ", for example "RUA - A - 10". The separators stay even
    // when a part is empty.
    const auto endereco = [&campo](const char *tipo, const char *rua, const char *numero) {
        return campo(tipo).trimmed() + QStringLiteral(" - ") + campo(rua).trimmed() + QStringLiteral(" - ") + campo(numero).trimmed();
    };
    poe("QRLabel_EnderecoRemetente", endereco("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"));
    poe("QRLabel_Destino", endereco("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"));

    QStringList obs;
    for (int r = 0; r < fonte.rowCount(ObservacoesDoConhecimento); ++r)
        obs << fonte.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao"));
    // Assigned, not appended, so a bill without observations clears the memo.
    b.item(QStringLiteral("QRMemo_Obs"))->lines = obs;

    // Starts again from heading and rule, so filling the form twice doesn't pile up rows.
    QStringList notas = linhasFixasDasNotas0051();
    long long volumes = 0;
    double peso = 0;
    for (int r = 0; r < fonte.rowCount(NotasDoConhecimento); ++r) {
        const QString nota = fonte.rowText(NotasDoConhecimento, r, QStringLiteral("NotaFiscal"));
        // One query per invoice. An invoice without an order gives an empty list, and both order
        // columns come out blank.
        const QStringList pedido = consultas.pedidoDaNota(nota);
        // After the invoice number come 7 + 4 + 15 + 6 + 15 + 7 = 54 characters, so a 12-character
        // number fills the 66 of the rule. Orders are cut to 15 first, so a long one can't push
        // the weight to the right.
        notas << nota + shell::EspacosAEsquerda(fonte.rowText(NotasDoConhecimento, r, QStringLiteral("Volumes")), 7) + QString(4, u' ')
                     + shell::EspacosADireita(pedido.value(0).left(15), 15) + QString(6, u' ')
                     + shell::EspacosADireita(pedido.value(1).left(15), 15)
                     + shell::EspacosAEsquerda(fonte.rowText(NotasDoConhecimento, r, QStringLiteral("Peso")), 7);
        // Each invoice is rounded before adding, while its row shows the source text: two invoices
        // of 1.4 volumes total 2, not 3. Under the default rounding mode a half goes to the even
        // number, so 2.5 counts as 2.
        volumes += static_cast<long long>(std::nearbyint(fonte.rowNumber(NotasDoConhecimento, r, QStringLiteral("Volumes"))));
        peso += fonte.rowNumber(NotasDoConhecimento, r, QStringLiteral("Peso"));
    }
    // 9 + 10 + 25 + 22 gives the same 66 characters. The volume total ends at column 19, where a
    // row with a 12-character invoice number ends its volumes, and the weight total ends at 66.
    notas << LinhaDeNotas0051
          << QString(9, u' ') + shell::EspacosAEsquerda(QString::number(volumes), 10) + QString(25, u' ')
                 + shell::EspacosAEsquerda(text::floatToStr(peso), 22);
    b.item(QStringLiteral("Notas"))->lines = notas;

    // The report receives a bare pointer, so the form owns the source and keeps it alive for the
    // preview.
    m_dados = std::make_unique<print::DataSetRowSource>(registro);
    QuickRep_Minuta->setData(m_dados.get());
}

// Returns true once the preview call comes back; the result doesn't tell whether anything was
// printed.
bool ImprimeMinuta0051(TForm_Cnh &form)
{
    // made for this call and released after it
    const auto minuta = std::make_unique<TForm_Minuta>();
    minuta->preenche(form.ClientDataSet_CtrcImpNova, consultasDaMinuta0051(form), shell::Config());
    minuta->QuickRep_Minuta->preview();
    return true;
}

} // namespace cv::billoflading::printouts
