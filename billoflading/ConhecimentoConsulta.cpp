/*
 * Runs the bill-of-lading query screen: the access tab finds bills by one of eight options, and
 * the other tabs show what belongs to the current row of the list found. Searches and tab loads go
 * through consulta(), which names a query and its values to the application server and then opens
 * a dataset on a provider, so call and open have to stay together. resultadoDoCnhAtual() picks the
 * list that feeds the tabs, and m_filialOco with m_controleOco carry the bill key to the
 * occurrence tab. Tabs load when they become current, parents before the datasets that depend on
 * them. Printing copies the loaded rows, plus a few extra look-ups, into one record for the
 * layouts.
 */
#include "billoflading/ConhecimentoConsulta.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/ConsultaConhecimentoRegras.h"
#include "billoflading/ConsultasDoConhecimento.h"
#include "billoflading/CopiaDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/PecasDaTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace cc = consultaconhecimento;

// Forwards application events to the screen's teclaDaTela. It is a QObject child of the screen, so
// it is destroyed with it, and Qt drops a destroyed filter from the application by itself. It
// declares no signals or slots, which is why it works without Q_OBJECT in this source file.
class TeclasDaConsultaDeConhecimento : public QObject {
public:
    explicit TeclasDaConsultaDeConhecimento(TForm_ConhecimentoConsulta *tela) : QObject(tela), m_tela(tela)
    {
        // Installed on the application and not on the screen, so a key is seen before the focused
        // field, grid or inner editor handles it. The price is that events of other windows pass
        // here too; teclaDaTela has to sort them out and return false for them.
        qApp->installEventFilter(this);
    }
    // A true result ends the event here and the focused widget never receives it; false lets it
    // continue normally.
    bool eventFilter(QObject *alvo, QEvent *e) override { return m_tela->teclaDaTela(alvo, e); }

private:
    // Not owned: the screen is this object's parent and therefore the one that deletes it.
    TForm_ConhecimentoConsulta *m_tela;
};

namespace {

// The order carries meaning: the combo box's index is compared with the screen's enumerators
// (Conhecimento, NotaFiscal, RazaoSocial and so on) to choose panel, grid and query. Inserting or
// moving a text here requires the same change in the enumeration.
const char *const kOpcoesDaConsulta[] = {"Conhecimento", "Nota Fiscal", "Razão Social", "Fantasia", "Cnpj-Cpf (Rem-Des)",
                                         "Razão Social (Responsável)", "Controle", "Código de Barras"};

// For texts with accents. Read as Latin-1, the two UTF-8 bytes of the "ã" in "Razão" would become
// two wrong characters; field and object names are plain ASCII and can use QLatin1String.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Reads a field of the current row as text. A null, closed or empty dataset and an unknown field
// name all give an empty string, so a tab opened before any search sends empty key values to its
// query and needs no check of its own.
QString campoDaConsulta(const data::ClientDataSet *ds, const QString &campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(campo) : nullptr;
    return f ? f->asString() : QString();
}
QString campoDaConsulta(const data::ClientDataSet *ds, const char *campo) { return campoDaConsulta(ds, QLatin1String(campo)); }

// Chooses the broker the whole screen will use. A broker passed in is taken as it is, with no
// attempt to connect it; otherwise the shared operational one is used, and its socket is connected
// first when it has no connection or a closed one.
remote::ConnectionBroker *brokerDaConsulta(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.ConnectionBroker_Operacional->connection() || !dm.ConnectionBroker_Operacional->connection()->connected())
        dm.conecta(*dm.SocketConnection_Operacional, true);
    return dm.ConnectionBroker_Operacional;
}

// The number a result grid shows in place of the bill's number.
void comConhecimentoMostrado(data::ClientDataSet *ds)
{
    data::FieldDef d;
    // The result grids name this column, so the name must match the one in their column lists. It
    // is added as a calculated field while the constructor sets up the dataset, before the first
    // search opens it.
    d.name = QStringLiteral("CnhMostrado");
    d.size = 8;
    ds->addField(d, data::FieldKind::Calculated);
    // Computed from the row's own print situation and number, so the queries behind the datasets
    // given this field have to return both SituacaoDaImpressaoDoCtrc and Conhecimento. The
    // Conhecimento field itself stays unchanged.
    ds->onCalcFields = [](data::ClientDataSet &c) {
        c.fieldByName(QStringLiteral("CnhMostrado"))
            ->setValue(conhecimentoMostrado(c.fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->asString(),
                                            c.fieldByName(QStringLiteral("Conhecimento"))->asString()));
    };
}

// Builds a search box whose length limit also sets its width. The limit matters to the query too,
// since the text is sent as typed unless the search method normalises it.
QLineEdit *campoDeBusca(const char *nome, int caracteres)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(caracteres);
    // Room for one "M" more than the limit plus 12 pixels, with the limit capped at 40 for the
    // width alone. An 8-character number gets 9 widths of "M"; a 60-character name gets 41 and
    // scrolls inside the box.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(std::min(caracteres, 40) + 1, u'M')) + 12);
    return e;
}

// Both ends of a period start at the current date, so a search made without touching them covers a
// single day.
QDateEdit *dataDaBusca(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QPushButton *botaoDaBarra(const char *nome, const char *texto)
{
    auto *b = new QPushButton(u8(texto));
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    // Clicking a toolbar button leaves the keyboard focus where it was. A search field being
    // edited is therefore not left by the click, and its search is not started as a side effect.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Lays label and field pairs in one row and gives the row a name. A null label adds the field
// alone, which puts the second date of a period directly after the first. The layout makes the
// panel the fields' parent, so hiding the panel hides them all.
QWidget *painel(const char *nome, std::initializer_list<std::pair<const char *, QWidget *>> campos)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    for (const auto &[rotulo, w] : campos) {
        if (rotulo)
            l->addWidget(new QLabel(u8(rotulo)));
        l->addWidget(w);
    }
    l->addStretch();
    return p;
}

// Read-only label/field pairs bound to `ds`, `colunas` pairs a row.
struct CampoDaTela {
    // Used both as the dataset field's name and as part of the widget's object name.
    const char *campo;
    // Null for a field that continues the one before it, such as a name after its CNPJ; the
    // label's grid cell then stays empty, but its place is still counted.
    const char *rotulo;
};
// Places field number i in row i / colunas, with the label in column (i % colunas) * 2 and the box
// right after it. With 4 pairs a row, the seventh field (i = 6) lands in row 1, label in column 4
// and box in column 5. The prefix keeps object names distinct when tabs repeat a field: Placa
// becomes DBEdit_ManifestoPlaca on one and DBEdit_RelacaoPlaca on another.
void camposDaTela(QGridLayout *g, data::ClientDataSet *ds, std::initializer_list<CampoDaTela> campos, int colunas,
                  const QString &prefixo = {})
{
    int i = 0;
    for (const CampoDaTela &c : campos) {
        auto *e = new ui::DBEdit;
        e->setObjectName(QStringLiteral("DBEdit_") + prefixo + QLatin1String(c.campo));
        e->setReadOnly(true);
        // Tab passes over these boxes, while a click still allows the text to be selected and
        // copied.
        e->setFocusPolicy(Qt::ClickFocus);
        e->setDataField(ds, QLatin1String(c.campo));
        // a long name shows its start, not its end
        QObject::connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
        if (c.rotulo)
            g->addWidget(new QLabel(u8(c.rotulo)), i / colunas, (i % colunas) * 2);
        g->addWidget(e, i / colunas, (i % colunas) * 2 + 1);
        ++i;
    }
}

// A read-only box that is not bound to a dataset. It keeps its text until code sets it again, so
// closing or reloading a dataset does not clear it.
QLineEdit *caixaSoLeitura(const char *nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

using Coluna = data::DataSetModel::Column;
// Describes a grid column. The field name must exist in the grid's dataset; a null format becomes
// an empty format string.
Coluna coluna(const char *campo, const char *titulo, int largura = 0, const char *formato = nullptr)
{
    return Coluna{QLatin1String(campo), u8(titulo), largura, formato ? QLatin1String(formato) : QString()};
}

} // namespace

// Builds the screen in dependency order: broker, datasets, calculated fields, widgets bound to
// those datasets, signal connections, key filter and finally the starting option. The broker is
// settled in the initialiser list because the datasets created in the body receive it.
TForm_ConhecimentoConsulta::TForm_ConhecimentoConsulta(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(brokerDaConsulta(operacional))
{
    setObjectName(QStringLiteral("Form_ConhecimentoConsulta"));
    setWindowTitle(QStringLiteral("Consulta de Conhecimento"));
    // Closing destroys the screen together with its datasets and cached descriptions, so reopening
    // it starts afresh. Qt defers that deletion to the event loop, which lets a key handler call
    // close() and still return normally.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 640);

    // Unless told otherwise a dataset reads from the one common provider. What that provider
    // delivers depends on the last query named to the server, not on the dataset, so two datasets
    // sharing it cannot both be prepared first and opened afterwards.
    const auto ds = [this](const char *nome, const char *provider = cc::ProviderConsulta) {
        return shell::conjuntoDaTela(this, nome, m_operacional, provider);
    };
    ClientDataSet_Conhecimento = ds("ClientDataSet_Conhecimento");
    ClientDataSet_NotaFiscal = ds("ClientDataSet_NotaFiscal");
    ClientDataSet_RazaoSocial = ds("ClientDataSet_RazaoSocial");
    ClientDataSet_Fantasia = ds("ClientDataSet_Fantasia");
    ClientDataSet_RazaoSocialConhecimento = ds("ClientDataSet_RazaoSocialConhecimento");
    ClientDataSet_Responsavel = ds("ClientDataSet_Responsavel");
    ClientDataSet_RemetenteDestinatario = ds("ClientDataSet_RemetenteDestinatario");
    ClientDataSet_ConhecimentoCompleto = ds("ClientDataSet_ConhecimentoCompleto");
    ClientDataSet_LocalCalculoDaCidade = ds("ClientDataSet_LocalCalculoDaCidade");
    ClientDataSet_ConhecimentoNotaFiscal = ds("ClientDataSet_ConhecimentoNotaFiscal");
    ClientDataSet_ViagemManifestoCnh = ds("ClientDataSet_ViagemManifestoCnh");
    ClientDataSet_RelacaoDeEntrega = ds("ClientDataSet_RelacaoDeEntrega");
    ClientDataSet_ConhecimentoOcorrencia = ds("ClientDataSet_ConhecimentoOcorrencia", cc::ProviderOcorrencias);
    ClientDataSet_Geral = ds("ClientDataSet_Geral");
    ClientDataSet_ConsultaFatura = ds("ClientDataSet_ConsultaFatura");
    ClientDataSet_Fatura = ds("ClientDataSet_Fatura", cc::ProviderFatura);
    ClientDataSet_Portador = ds("ClientDataSet_Portador");
    // Has no broker of its own: its rows are the nested field of the current occurrence. It can be
    // open only on top of an open occurrence dataset, and it changes as the occurrence row
    // changes.
    ClientDataSet_Historico = new data::ClientDataSet(this);
    ClientDataSet_Historico->setObjectName(QStringLiteral("ClientDataSet_Historico"));
    ClientDataSet_Historico->setDataSetField(ClientDataSet_ConhecimentoOcorrencia, QStringLiteral("SQLDataSet_CnhOcoHst"));
    // Invoice, instalments and instalment entries form a chain of nested datasets: Fatura holds
    // Duplicata, which holds DuplicataCC. One load of the invoice brings all three levels, and
    // they must be opened from the outside in.
    ClientDataSet_Duplicata = new data::ClientDataSet(this);
    ClientDataSet_Duplicata->setObjectName(QStringLiteral("ClientDataSet_Duplicata"));
    ClientDataSet_Duplicata->setDataSetField(ClientDataSet_Fatura, QStringLiteral("SQLDataSet_CRDuplicata"));
    ClientDataSet_DuplicataCC = new data::ClientDataSet(this);
    ClientDataSet_DuplicataCC->setObjectName(QStringLiteral("ClientDataSet_DuplicataCC"));
    ClientDataSet_DuplicataCC->setDataSetField(ClientDataSet_Duplicata, QStringLiteral("SQLDataSet_CRDuplicataCC"));
    for (data::ClientDataSet *r : {ClientDataSet_Conhecimento, ClientDataSet_NotaFiscal, ClientDataSet_RazaoSocialConhecimento,
                                   ClientDataSet_Responsavel})
        comConhecimentoMostrado(r);
    {
        data::FieldDef d;
        d.name = QStringLiteral("DescricaoLancamento");
        d.size = 60;
        ClientDataSet_DuplicataCC->addField(d, data::FieldKind::Calculated);
        // Runs when the dataset calculates its rows and may call the server for a code not met
        // before. That call names another query to the common provider, a further reason for a
        // load to name its own query immediately before opening.
        ClientDataSet_DuplicataCC->onCalcFields = [this](data::ClientDataSet &c) {
            c.fieldByName(QStringLiteral("DescricaoLancamento"))
                ->setValue(descricaoDoLancamento(c.fieldByName(QStringLiteral("CodigoDeLancamento"))->asString()));
        };
    }

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Fechar = botaoDaBarra("ToolButton_Fechar", "&Fechar");
    ToolButton_Ajuda = botaoDaBarra("ToolButton_Ajuda", "Ajuda");
    ToolButton_Consulta = botaoDaBarra("ToolButton_Consulta", "Consulta F2");
    ToolButton_ReImprimirBO = botaoDaBarra("ToolButton_ReImprimirBO", "Re-Imprimir B.O");
    ToolButton_ImprimirCtrc = botaoDaBarra("ToolButton_ImprimirCtrc", "Imprimir CTRC");
    ToolButton_ImprimirCtrcLaser = botaoDaBarra("ToolButton_ImprimirCtrcLaser", "Imprimir CTRC Laser");
    for (QPushButton *b : {ToolButton_Fechar, ToolButton_Ajuda, ToolButton_Consulta, ToolButton_ReImprimirBO, ToolButton_ImprimirCtrc,
                           ToolButton_ImprimirCtrcLaser})
        barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);

    PageControl_Conhecimento = new QTabWidget(this);
    PageControl_Conhecimento->setObjectName(QStringLiteral("PageControl_Conhecimento"));
    raiz->addWidget(PageControl_Conhecimento, 1);
    // Adds a page at the end, so the order of the calls below is the order of the tabs. The tab
    // widget takes ownership of the page.
    const auto aba = [this](const char *nome, const char *titulo) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        PageControl_Conhecimento->addTab(w, u8(titulo));
        return w;
    };
    TabSheet_Acesso = aba("TabSheet_Acesso", "Acesso");
    TabSheet_RemetenteDestinatario = aba("TabSheet_RemetenteDestinatario", "Remetente-Destinatário");
    TabSheet_Conhecimento = aba("TabSheet_Conhecimento", "Conhecimento");
    TabSheet_Manifestos = aba("TabSheet_Manifestos", "Manifestos");
    TabSheet_RelacaoDeEntrega = aba("TabSheet_RelacaoDeEntrega", "Relacao de Entrega");
    TabSheet_Ocorrencia = aba("TabSheet_Ocorrencia", "Ocorrência");
    TabSheet_Fatura = aba("TabSheet_Fatura", "Fatura");

    // --- "Acesso": the options, their panels and grids
    const shell::TConfig &cfg = shell::Config();
    auto *acesso = new QVBoxLayout(TabSheet_Acesso);
    Panel_Pesquisa = new QWidget;
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto *pesquisa = new QVBoxLayout(Panel_Pesquisa);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    ComboBox_Opcoes = new QComboBox;
    ComboBox_Opcoes->setObjectName(QStringLiteral("ComboBox_Opcoes"));
    for (const char *o : kOpcoesDaConsulta)
        ComboBox_Opcoes->addItem(u8(o));
    pesquisa->addWidget(painel("Panel_Opcoes", {{"Opções", ComboBox_Opcoes}}));

    MaskEdit_Filial = campoDeBusca("MaskEdit_Filial", 2);
    // Starts at the session's branch but stays editable, so bills of other branches can be
    // searched.
    MaskEdit_Filial->setText(cfg.Filial);
    MaskEdit_Serie = campoDeBusca("MaskEdit_Serie", 3);
    MaskEdit_Serie->setText(QStringLiteral("UNI"));
    MaskEdit_Conhecimento = campoDeBusca("MaskEdit_Conhecimento", 8);
    Panel_Conhecimento = painel("Panel_Conhecimento",
                                {{"Filial", MaskEdit_Filial}, {"Série Cnh", MaskEdit_Serie}, {"Conhecimento", MaskEdit_Conhecimento}});
    MaskEdit_NotaFiscal = campoDeBusca("MaskEdit_NotaFiscal", 8);
    Panel_NotaFiscal = painel("Panel_NotaFiscal", {{"Numero da Nota Fiscal", MaskEdit_NotaFiscal}});
    MaskEdit_RazaoSocial = campoDeBusca("MaskEdit_RazaoSocial", 60);
    DateTimePicker_RazaoInicio = dataDaBusca("DateTimePicker_RazaoInicio");
    DateTimePicker_RazaoFim = dataDaBusca("DateTimePicker_RazaoFim");
    Panel_RazaoSocial = painel("Panel_RazaoSocial", {{"Razão Social", MaskEdit_RazaoSocial},
                                                     {"Período", DateTimePicker_RazaoInicio},
                                                     {nullptr, DateTimePicker_RazaoFim}});
    MaskEdit_Fantasia = campoDeBusca("MaskEdit_Fantasia", 60);
    DateTimePicker_FantasiaInicio = dataDaBusca("DateTimePicker_FantasiaInicio");
    DateTimePicker_FantasiaFim = dataDaBusca("DateTimePicker_FantasiaFim");
    Panel_Fantasia = painel("Panel_Fantasia", {{"Fantasia", MaskEdit_Fantasia},
                                               {"Período", DateTimePicker_FantasiaInicio},
                                               {nullptr, DateTimePicker_FantasiaFim}});
    MaskEdit_CnpjCpfRemDes = new ui::MaskEdit;
    MaskEdit_CnpjCpfRemDes->setObjectName(QStringLiteral("MaskEdit_CnpjCpfRemDes"));
    MaskEdit_CnpjCpfRemDes->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    DateTimePicker_CnpjCpfRemDesInicio = dataDaBusca("DateTimePicker_CnpjCpfRemDesInicio");
    DateTimePicker_CnpjCpfRemDesFim = dataDaBusca("DateTimePicker_CnpjCpfRemDesFim");
    Panel_CnpjCpfRemDes = painel("Panel_CnpjCpfRemDes", {{"Cnpj/Cpf (Rem-Des)", MaskEdit_CnpjCpfRemDes},
                                                         {"Período", DateTimePicker_CnpjCpfRemDesInicio},
                                                         {nullptr, DateTimePicker_CnpjCpfRemDesFim}});
    MaskEdit_RazaoSocialResponsavel = campoDeBusca("MaskEdit_RazaoSocialResponsavel", 60);
    DateTimePicker_RazaoSocialResponsavelInicio = dataDaBusca("DateTimePicker_RazaoSocialResponsavelInicio");
    DateTimePicker_RazaoSocialResponsavelFim = dataDaBusca("DateTimePicker_RazaoSocialResponsavelFim");
    Panel_RazaoSocialResponsavel = painel("Panel_RazaoSocialResponsavel",
                                          {{"Razão Social (Responsável)", MaskEdit_RazaoSocialResponsavel},
                                           {"Período", DateTimePicker_RazaoSocialResponsavelInicio},
                                           {nullptr, DateTimePicker_RazaoSocialResponsavelFim}});
    MaskEdit_ControleFilial = campoDeBusca("MaskEdit_ControleFilial", 2);
    MaskEdit_ControleFilial->setText(cfg.Filial);
    MaskEdit_ControleControle = campoDeBusca("MaskEdit_ControleControle", 12);
    Panel_Controle = painel("Panel_Controle", {{"Filial", MaskEdit_ControleFilial}, {"Controle", MaskEdit_ControleControle}});
    // Fourteen is the width of a two-character branch plus a twelve-character control number, the
    // two values the search needs from the code.
    MaskEdit_CodigoDeBarras = campoDeBusca("MaskEdit_CodigoDeBarras", 14);
    Panel_CodigoDeBarras = painel("Panel_CodigoDeBarras", {{"Codigo de Barras", MaskEdit_CodigoDeBarras}});
    // All eight option panels sit in the same column of the page; ComboBox_OpcoesChange leaves one
    // visible and the hidden ones take no room.
    for (QWidget *p : {Panel_Conhecimento, Panel_NotaFiscal, Panel_RazaoSocial, Panel_Fantasia, Panel_CnpjCpfRemDes,
                       Panel_RazaoSocialResponsavel, Panel_Controle, Panel_CodigoDeBarras})
        pesquisa->addWidget(p);
    acesso->addWidget(Panel_Pesquisa);

    // Shared by two grids, the direct bill search and the bills of a chosen client, so the queries
    // behind both have to return these fields.
    const QList<Coluna> colunasDoCnh{coluna("FilialOrigem", "Ori", 40), coluna("SerieDoConhecimento", "Série", 50),
                                     coluna("CnhMostrado", "Conhecimento", 100), coluna("DataDeEmissao", "Emissão", 90, "dd/mm/yyyy"),
                                     coluna("Remetente", "Remetente", 260), coluna("Destinatario", "Destinatário", 260)};
    DBGrid_Conhecimento = shell::CriaGradeConsulta(TabSheet_Acesso, ClientDataSet_Conhecimento, colunasDoCnh,
                                                   QStringLiteral("DBGrid_Conhecimento"));
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(
        TabSheet_Acesso, ClientDataSet_NotaFiscal,
        {coluna("FilialOrigem", "Ori", 40), coluna("SerieDoConhecimento", "Série", 50), coluna("NotaFiscal", "Nota Fiscal", 90),
         coluna("CnhMostrado", "Conhecimento", 100), coluna("DataDeEmissao", "Emissão", 90, "dd/mm/yyyy"),
         coluna("Remetente", "Remetente", 240), coluna("Destinatario", "Destinatário", 240)},
        QStringLiteral("DBGrid_NotaFiscal"));
    // The two client grids differ in the name column alone; field and title of that column are the
    // parameters.
    const auto colunasDoCliente = [](const char *nome, const char *titulo) {
        return QList<Coluna>{coluna("Cnpj", "Cnpj-Cpf", 140), coluna(nome, titulo, 280), coluna("TipoDeEndereco", "Tipo", 50),
                             coluna("Endereco", "Endereço", 240), coluna("Cidade", "Cidade", 160), coluna("Uf", "Uf", 30)};
    };
    DBGrid_RazaoSocialCliente = shell::CriaGradeConsulta(TabSheet_Acesso, ClientDataSet_RazaoSocial,
                                                         colunasDoCliente("RazaoSocial", "Razão Social"),
                                                         QStringLiteral("DBGrid_RazaoSocialCliente"));
    DBGrid_Fantasia = shell::CriaGradeConsulta(TabSheet_Acesso, ClientDataSet_Fantasia, colunasDoCliente("Fantasia", "Fantasia"),
                                               QStringLiteral("DBGrid_Fantasia"));
    DBGrid_RazaoSocialConhecimento = shell::CriaGradeConsulta(TabSheet_Acesso, ClientDataSet_RazaoSocialConhecimento, colunasDoCnh,
                                                              QStringLiteral("DBGrid_RazaoSocialConhecimento"));
    DBGrid_Responsavel = shell::CriaGradeConsulta(
        TabSheet_Acesso, ClientDataSet_Responsavel,
        {coluna("FilialOrigem", "Ori", 40), coluna("SerieDoConhecimento", "Série", 50), coluna("CnhMostrado", "Conhecimento", 100),
         coluna("DataDeEmissao", "Emissão", 90, "dd/mm/yyyy"), coluna("Remetente", "Remetente", 260),
         coluna("Responsavel", "Responsável", 260)},
        QStringLiteral("DBGrid_Responsavel"));
    // Equal stretch lets the visible grids share the height. An option with one grid gives it all
    // the space; the two client options split it between the clients above and their bills below.
    for (QTableView *g : {DBGrid_Conhecimento, DBGrid_NotaFiscal, DBGrid_RazaoSocialCliente, DBGrid_Fantasia,
                          DBGrid_RazaoSocialConhecimento, DBGrid_Responsavel})
        acesso->addWidget(g, 1);

    // --- "Remetente-Destinatário"
    {
        auto *l = new QVBoxLayout(TabSheet_RemetenteDestinatario);
        // Builds the sender and recipient boxes from the same code. The second text is the prefix
        // of the dataset's fields: "Rem" gives RemCnpj and RemCidade, "Des" gives DesCnpj and
        // DesCidade. Both sets of fields come from a single row.
        for (const auto &[titulo, p] : {std::pair{"Rementente", "Rem"}, std::pair{"Destinatário", "Des"}}) {
            auto *caixa = new QGroupBox(u8(titulo));
            auto *g = new QGridLayout(caixa);
            const QString x = QLatin1String(p);
            // CampoDaTela stores bare pointers, so the composed names are held in named byte
            // arrays that outlive the call below. Building them inside the argument list's braces
            // through a temporary would risk pointers to freed text if the list were ever stored.
            const QByteArray cnpj = (x + QLatin1String("Cnpj")).toLatin1(), ie = (x + QLatin1String("Inscricao")).toLatin1(), razao = (x + QLatin1String("RazaoSocial")).toLatin1(),
                             tipo = (x + QLatin1String("TipoDeEndereco")).toLatin1(), end = (x + QLatin1String("Endereco")).toLatin1(),
                             num = (x + QLatin1String("Numero")).toLatin1(), bairro = (x + QLatin1String("Bairro")).toLatin1(), cidade = (x + QLatin1String("Cidade")).toLatin1(),
                             uf = (x + QLatin1String("Uf")).toLatin1(), cep = (x + QLatin1String("Cep")).toLatin1();
            camposDaTela(g, ClientDataSet_RemetenteDestinatario,
                         {{cnpj.constData(), "Cnpj-Cpf"}, {ie.constData(), "Inscrição Estadual"}, {razao.constData(), titulo},
                          {tipo.constData(), "Endereço"}, {end.constData(), nullptr}, {num.constData(), "Nº"},
                          {bairro.constData(), "Bairro"}, {cidade.constData(), "Cidade"}, {uf.constData(), "Uf"},
                          {cep.constData(), "Cep"}},
                         3);
            // Ten fields at three a row fill rows 0 to 3, the tenth standing alone in row 3, so
            // row 4 is the first free one. Adding fields above beyond the twelfth means moving
            // this row down.
            g->addWidget(new QLabel(QStringLiteral("Contato Com.")), 4, 0);
            g->addWidget(caixaSoLeitura(p[0] == 'R' ? "Edit_ContatoComRemetente" : "Edit_ContatoComDestinatario"), 4, 1);
            l->addWidget(caixa);
        }
        auto *res = new QGroupBox(u8("Responsável"));
        auto *g = new QHBoxLayout(res);
        Edit_CnpjResponsavel = caixaSoLeitura("Edit_CnpjResponsavel");
        Edit_RazaoSocialResponsavel = caixaSoLeitura("Edit_RazaoSocialResponsavel");
        g->addWidget(new QLabel(QStringLiteral("Cnpj Respons.")));
        g->addWidget(Edit_CnpjResponsavel);
        g->addWidget(new QLabel(u8("Razão Social")));
        g->addWidget(Edit_RazaoSocialResponsavel, 1);
        l->addWidget(res);
        l->addStretch();
    }

    // --- "Conhecimento"
    {
        auto *l = new QVBoxLayout(TabSheet_Conhecimento);
        auto *g = new QGridLayout;
        data::ClientDataSet *c = ClientDataSet_ConhecimentoCompleto;
        camposDaTela(g, c,
                     {{"SiglaLancamento", "Filial Lançamento"}, {"SiglaOrigem", "Filial Origem"}, {"SiglaDestino", "Filial Destino"},
                      {"Usuario", "Usuário"}, {"CnpjRemetente", "Remetente"}, {"Remetente", nullptr},
                      {"CnpjDestinatario", "Destinatário"}, {"Destinatario", nullptr}, {"CnpjResponsavelPeloFrete", "Responsável Frete"},
                      {"Responsavel", nullptr}, {"SerieDoConhecimento", "Série"}, {"Conhecimento", "Conhecim"},
                      {"DataDeEmissao", "Data de Emissão"}, {"CifFob", "Cif-Fob"}, {"Natureza", "Natureza"}, {"Especie", "Espécie"},
                      {"Volumes", "Volumes"}, {"Peso", "Peso"}, {"PesoCubado", "PesoCubado"}, {"ValorDaNota", "Valor Nota"},
                      {"FretePeso", "Frete Peso"}, {"FreteValor", "Frete Valor"}, {"FreteCat", "Cat"}, {"FreteDespacho", "Despacho"},
                      {"FreteTaxas", "Taxas"}, {"FretePedagio", "Pedagio"}, {"FreteAliquotaIss", "Aliquota Iss"},
                      {"FreteIcms", "FreteIcms"}, {"FreteTotal", "Frete Total"},
                      {"SituacaoDoCalculoDoFrete", "Sit. de Calculo"}, {"SituacaoDaImpressaoDoCtrc", "Sit. do CTRC"},
                      {"PrevisaoDeEntrega", "Previsão Ent"}, {"DataDeEntrega", "Data de Ent"}, {"TipoDeSetor", "Tipo Setor"},
                      {"CepParaSetorizar", "Cep Setoriz"}, {"Controle", "Controle"}, {"Tabela", "Tabela"}, {"Vigencia", "Vigencia"},
                      {"Tarifa", "Tarifa"}, {"Rota", "Rota"}, {"DescricaoBloqueio", "Sit. Faturamento"}},
                     4);
        // The first row below the bound fields. The 41 fields at four a row occupy rows 0 to 10,
        // so this is 11 and the four boxes that follow take rows 11 and 12, two to a row. Taken
        // from the layout, it adjusts itself when fields are added.
        const int linha = g->rowCount();
        Edit_LocalDeColeta = caixaSoLeitura("Edit_LocalDeColeta");
        Edit_LocalDeEntrega = caixaSoLeitura("Edit_LocalDeEntrega");
        Edit_CalculadoDe = caixaSoLeitura("Edit_CalculadoDe");
        Edit_CalculadoAte = caixaSoLeitura("Edit_CalculadoAte");
        int i = 0;
        for (const auto &[rotulo, e] : {std::pair{"Local de Coleta", Edit_LocalDeColeta}, std::pair{"Local de Entrega", Edit_LocalDeEntrega},
                                        std::pair{"Calculado de", Edit_CalculadoDe}, std::pair{"Calculado até", Edit_CalculadoAte}}) {
            g->addWidget(new QLabel(u8(rotulo)), linha + i / 2, (i % 2) * 2);
            g->addWidget(e, linha + i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        l->addLayout(g);
        DBGrid_ConhecimentoNotaFiscal = shell::CriaGradeConsulta(
            TabSheet_Conhecimento, ClientDataSet_ConhecimentoNotaFiscal,
            {coluna("NotaFiscal", "Nota Fiscal", 100), coluna("Volumes", "Volumes", 80), coluna("Peso", "Peso", 100, "#####0.000"),
             coluna("ValorDaNota", "Valor da Nota", 120, "###,##0.00")},
            QStringLiteral("DBGrid_ConhecimentoNotaFiscal"));
        l->addWidget(DBGrid_ConhecimentoNotaFiscal, 1);
        // an NF-e row opens the NF-e of its key from the received store
        DBGrid_ConhecimentoNotaFiscal->setToolTip(u8("Duplo clique numa NF-e: a chave de acesso, o resumo e o DANFE"));
        connect(DBGrid_ConhecimentoNotaFiscal, &QAbstractItemView::doubleClicked, this, [this] { AbreChaveDeAcessoDaNota(); });
        // These four boxes combine two fields each, which a bound box cannot do, so they are
        // rewritten whenever the city dataset reports a change. Closing and reopening it for
        // another bill therefore refreshes them without a call from the loading method.
        connect(ClientDataSet_LocalCalculoDaCidade, &data::ClientDataSet::dataSetChanged, this, [this] {
            const data::ClientDataSet *d = ClientDataSet_LocalCalculoDaCidade;
            const auto cidade = [d](const char *c, const char *u) {
                // A blank city gives a blank box, without a lone dash. City "Santos" with state
                // "SP" gives "Santos - SP"; both parts are trimmed, as padded values would push
                // the dash away.
                const QString x = campoDaConsulta(d, c).trimmed();
                return x.isEmpty() ? QString() : x + QStringLiteral(" - ") + campoDaConsulta(d, u).trimmed();
            };
            Edit_LocalDeColeta->setText(cidade("CidadeLocalColeta", "UfLocalColeta"));
            Edit_LocalDeEntrega->setText(cidade("CidadeLocalEntrega", "UfLocalEntrega"));
            Edit_CalculadoDe->setText(cidade("CidadeCalculadoDe", "UfCalculadoDe"));
            Edit_CalculadoAte->setText(cidade("CidadeCalculadoAte", "UfCalculadoAte"));
        });
    }

    // --- "Manifestos"
    {
        auto *l = new QVBoxLayout(TabSheet_Manifestos);
        DBGrid_Manifestos = shell::CriaGradeConsulta(
            TabSheet_Manifestos, ClientDataSet_ViagemManifestoCnh,
            {coluna("Filial", "Ori", 40), coluna("SiglaOrigem", "Filial Origem", 100), coluna("FilialDestino", "Des", 40),
             coluna("SiglaDestino", "Filial Destino", 100), coluna("NumeroDaViagem", "Viagem", 90), coluna("Serie", "Série", 50),
             coluna("Manifesto", "Manifesto", 90), coluna("Emissao", "Emissão", 90, "dd/mm/yyyy"), coluna("Situacao", "Situação", 160)},
            QStringLiteral("DBGrid_Manifestos"));
        l->addWidget(DBGrid_Manifestos, 1);
        auto *g = new QGridLayout;
        // Bound to the same dataset as the grid above, so the vehicle, driver and times shown are
        // those of the selected manifest row. The prefix separates these boxes from the delivery
        // tab's, which repeats several of the fields.
        camposDaTela(g, ClientDataSet_ViagemManifestoCnh,
                     {{"Placa", "Placa"}, {"Cor", "Cor"}, {"DescricaoMarca", "Marca"}, {"DescricaoTipo", "Tipo"},
                      {"NomeProprietario", "Proprietário"}, {"NomeMotorista", "Motorista"}, {"Arrumador", "Arrumador"},
                      {"Conferente", "Conferente"}, {"Telefone", "Telefone"}, {"Celular", "Celular"}, {"DataSaida", "Saída"},
                      {"HoraSaida", "Hora da Saída"}, {"DataPrevisaoChegada", "Prev. Chegada"}, {"HoraPrevisaoChegada", "H.Pre. Chegada"},
                      {"NumeroDaViagem", "Viagem"}, {"Manifesto", "Manifesto"}},
                     4, QStringLiteral("Manifesto"));
        l->addLayout(g);
    }

    // --- "Relacao de Entrega"
    {
        auto *l = new QVBoxLayout(TabSheet_RelacaoDeEntrega);
        DBGrid_RelacaoDeEntrega = shell::CriaGradeConsulta(
            TabSheet_RelacaoDeEntrega, ClientDataSet_RelacaoDeEntrega,
            {coluna("Filial", "Filial", 50), coluna("Sigla", "Sigla", 60), coluna("Serie", "Série", 50),
             coluna("RelacaoDeEntrega", "R.E", 90), coluna("Emissao", "Emissão", 90, "dd/mm/yyyy"), coluna("Situacao", "Situação", 180)},
            QStringLiteral("DBGrid_RelacaoDeEntrega"));
        l->addWidget(DBGrid_RelacaoDeEntrega, 1);
        auto *g = new QGridLayout;
        camposDaTela(g, ClientDataSet_RelacaoDeEntrega,
                     {{"Placa", "Placa"}, {"Cor", "Cor"}, {"DescricaoMarca", "Marca"}, {"DescricaoTipo", "Tipo"},
                      {"NomeProprietario", "Proprietário"}, {"NomeMotorista", "Motorista"}, {"Telefone", "Telefone"},
                      {"Celular", "Celular"}, {"RelacaoDeEntrega", "R.E."}},
                     4, QStringLiteral("Relacao"));
        l->addLayout(g);
    }

    // --- "Ocorrência"
    {
        auto *l = new QVBoxLayout(TabSheet_Ocorrencia);
        DBGrid_Ocorrencia = shell::CriaGradeConsulta(
            TabSheet_Ocorrencia, ClientDataSet_ConhecimentoOcorrencia,
            {coluna("SerieDaOcorrencia", "Série", 50), coluna("CodigoDaOcorrencia", "Código", 100), coluna("Descricao", "Descrição", 300),
             coluna("DataDaOcorrencia", "Data", 90, "dd/mm/yyyy"), coluna("SituacaoDaOcorrencia", "Situação", 140),
             coluna("PagarEntrega", "Pg Entrega", 70), coluna("RestringirCarregamento", "Restr.Careg", 80)},
            QStringLiteral("DBGrid_Ocorrencia"));
        l->addWidget(DBGrid_Ocorrencia, 1);
        DBGrid_Historico = shell::CriaGradeConsulta(TabSheet_Ocorrencia, ClientDataSet_Historico,
                                                    {coluna("Historico", "Histórico", 700)}, QStringLiteral("DBGrid_Historico"));
        l->addWidget(DBGrid_Historico, 1);
    }

    // --- "Fatura"
    {
        auto *l = new QVBoxLayout(TabSheet_Fatura);
        auto *g = new QGridLayout;
        // Three groups of boxes at three levels: the invoice, its current instalment and the
        // bearer loaded for it. The navigator below moves through the instalments, and the entries
        // grid follows because its dataset is nested in the instalment.
        camposDaTela(g, ClientDataSet_Fatura,
                     {{"Empresa", "Fatura"}, {"Fatura", nullptr}, {"SerieDaFatura", nullptr}, {"Cnpj", "Cnpj"},
                      {"RazaoSocial", "Cliente"}, {"Endereco", "Endereço"}, {"Bairro", "Bairro"}, {"Cidade", "Cidade"}, {"Uf", "UF"},
                      {"Cep", "Cep"}, {"Emissao", "Emissão"}},
                     4, QStringLiteral("Fatura"));
        l->addLayout(g);
        auto *d = new QGridLayout;
        camposDaTela(d, ClientDataSet_Duplicata,
                     {{"Fatura", "Duplicata"}, {"Ordem", nullptr}, {"Vencimento", "Vencimento"}, {"Liquidacao", "Data Liquidação"},
                      {"ValorDaDuplicata", "Valor da Duplicata"}, {"ValorJurosAoDia", "Juros ao Dia"}, {"Saldo", "Saldo"}},
                     4, QStringLiteral("Duplicata"));
        l->addLayout(d);
        d = new QGridLayout;
        camposDaTela(d, ClientDataSet_Portador,
                     {{"Descricao", "Portador"}, {"Banco", "Banco"}, {"DigitoDoBanco", nullptr}, {"Agencia", "Agência"},
                      {"ContaCorrente", "C/Corrente"}},
                     4, QStringLiteral("Portador"));
        l->addLayout(d);
        // Offers the four moves and nothing that edits, as the screen just shows data.
        DBNavigator_Duplicata = new ui::DataNavigator(ClientDataSet_Duplicata, ui::DataNavigator::First | ui::DataNavigator::Prior |
                                                                                    ui::DataNavigator::Next | ui::DataNavigator::Last);
        DBNavigator_Duplicata->setObjectName(QStringLiteral("DBNavigator_Duplicata"));
        l->addWidget(DBNavigator_Duplicata);
        DBGrid_DuplicataCC = shell::CriaGradeConsulta(
            TabSheet_Fatura, ClientDataSet_DuplicataCC,
            {coluna("DataDoProcessamento", "Processamento", 100, "dd/mm/yyyy"), coluna("CodigoDeLancamento", "Código", 60),
             coluna("DescricaoLancamento", "Descrição Lançamento", 300), coluna("DataDoLancamento", "Lançamento", 100, "dd/mm/yyyy"),
             coluna("Debito", "Débito", 100, "0.00"), coluna("Credito", "Crédito", 100, "0.00")},
            QStringLiteral("DBGrid_DuplicataCC"));
        l->addWidget(DBGrid_DuplicataCC, 1);
    }

    // the occurrence key follows these five datasets' current rows
    for (data::ClientDataSet *d : {ClientDataSet_Conhecimento, ClientDataSet_NotaFiscal, ClientDataSet_ConhecimentoCompleto,
                                   ClientDataSet_ViagemManifestoCnh, ClientDataSet_RelacaoDeEntrega})
        connect(d, &data::ClientDataSet::scrolled, this, [this, d] { guardaChaveDaOcorrencia(d); });
    // moving in the legal-name grid closes the bills below it
    connect(ClientDataSet_RazaoSocial, &data::ClientDataSet::scrolled, this, [this] { ClientDataSet_RazaoSocialConhecimento->close(); });

    connect(ComboBox_Opcoes, &QComboBox::currentIndexChanged, this, &TForm_ConhecimentoConsulta::ComboBox_OpcoesChange);
    connect(PageControl_Conhecimento, &QTabWidget::currentChanged, this, &TForm_ConhecimentoConsulta::PageControl_ConhecimentoChange);
    // A search starts on leaving the last field its option needs: the number itself, or the
    // closing date where a period is part of the query. The two client name options start on the
    // name, because their period is not used until a client's bills are listed.
    ui::onFieldExit(MaskEdit_Conhecimento, [this] { pesquisaConhecimento(); });
    ui::onFieldExit(MaskEdit_ControleControle, [this] { pesquisaConhecimento(); });
    ui::onFieldExit(MaskEdit_CodigoDeBarras, [this] { pesquisaConhecimento(); });
    ui::onFieldExit(DateTimePicker_CnpjCpfRemDesFim, [this] { pesquisaConhecimento(); });
    ui::onFieldExit(MaskEdit_NotaFiscal, [this] { pesquisaNotaFiscal(); });
    ui::onFieldExit(MaskEdit_RazaoSocial, [this] { pesquisaClientes(); });
    ui::onFieldExit(MaskEdit_Fantasia, [this] { pesquisaClientes(); });
    ui::onFieldExit(DateTimePicker_RazaoSocialResponsavelFim, [this] { pesquisaResponsavel(); });
    // A double click on a client does what Enter does in teclaDaTela; the two ways in should stay
    // equal.
    for (QTableView *g : {DBGrid_RazaoSocialCliente, DBGrid_Fantasia})
        connect(g, &QTableView::doubleClicked, this, [this] { conhecimentosDoCliente(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(ToolButton_Ajuda, &QPushButton::clicked, this, &TForm_ConhecimentoConsulta::Ajuda);
    connect(ToolButton_Consulta, &QPushButton::clicked, this, &TForm_ConhecimentoConsulta::ConsultaF2);
    connect(ToolButton_ReImprimirBO, &QPushButton::clicked, this, &TForm_ConhecimentoConsulta::ReImprimirBO);
    connect(ToolButton_ImprimirCtrc, &QPushButton::clicked, this, &TForm_ConhecimentoConsulta::ImprimirCtrc);
    connect(ToolButton_ImprimirCtrcLaser, &QPushButton::clicked, this, &TForm_ConhecimentoConsulta::ImprimirCtrcLaser);
    // Created after the widgets because teclaDaTela reads the grids, panels and fields without
    // checking them for null. The screen is its parent, so no pointer to it needs to be kept.
    new TeclasDaConsultaDeConhecimento(this);

    // The first item became current when the combo was filled and the first tab when it was added,
    // both before their signals were connected. The direct calls below set visibility, focus and
    // print buttons whether or not a change signal arrives now.
    ComboBox_Opcoes->setCurrentIndex(NotaFiscal);
    ComboBox_OpcoesChange();
    PageControl_ConhecimentoChange();
}

// The base class handles the event first and its result is what is returned; the move is an
// addition that does not consume the event.
bool TForm_ConhecimentoConsulta::event(QEvent *e)
{
    const bool r = QWidget::event(e);
    // placed at top 3, left 4 of the main window's area whenever shown or activated
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) {
        // Applies when the screen sits in an MDI subwindow, and it is the subwindow that moves.
        // Shown as a window of its own, the screen keeps the position it was given. The arguments
        // are x first, then y.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->move(4, 3);
    }
    return r;
}

// The single way a dataset of this screen is filled: close, name the query with its values, open.
// The values are positional, so their number and order must be those of the named query.
// Exceptions pass to the caller, and a failed call leaves the dataset closed with the earlier rows
// gone.
void TForm_ConhecimentoConsulta::consulta(data::ClientDataSet *ds, const char *nome, const QVariantList &valores)
{
    ds->close();
    remote::Args args{remote::Arg(QString::fromLatin1(nome))};
    for (const QVariant &v : valores)
        args << remote::Arg(v);
    // Has to come directly before the open. The provider answers with the query named last, so
    // another call in between would fill this dataset with somebody else's rows.
    m_operacional->appServer().call(QLatin1String(cc::MetodoConsulta), args);
    ds->open();
    // Records the key of the row the dataset opens on, so it does not depend on the user moving in
    // the grid first. For datasets outside the five that carry the key this does nothing.
    guardaChaveDaOcorrencia(ds);
}

// Reads the first row of a query without a dataset, for look-ups that no grid shows. No rows give
// an empty list; callers read it with value(i), which returns an invalid QVariant past the end, so
// a failed look-up turns into blank values and not an error.
QVariantList TForm_ConhecimentoConsulta::leConsulta(const char *nome, const QVariantList &valores)
{
    remote::Args args{remote::Arg(QString::fromLatin1(nome))};
    for (const QVariant &v : valores)
        args << remote::Arg(v);
    m_operacional->appServer().call(QLatin1String(cc::MetodoConsulta), args);
    const data::OpenResult r = m_operacional->open(data::OpenRequest{QLatin1String(cc::ProviderConsulta), {}, {}, -1});
    return r.packet.rows.isEmpty() ? QVariantList{} : QVariantList(r.packet.rows.first());
}

// Remembers which bill the occurrence tab will show: the last row opened or visited in one of the
// five datasets tested here. A closed or empty dataset leaves the earlier key in place, so closing
// the lists does not erase it.
void TForm_ConhecimentoConsulta::guardaChaveDaOcorrencia(data::ClientDataSet *ds)
{
    if (ds != ClientDataSet_Conhecimento && ds != ClientDataSet_NotaFiscal && ds != ClientDataSet_ConhecimentoCompleto &&
        ds != ClientDataSet_ViagemManifestoCnh && ds != ClientDataSet_RelacaoDeEntrega)
        return;
    if (!ds->active() || ds->isEmpty())
        return;
    // The key is cut to its fixed widths, two characters of branch and twelve of control number,
    // the same limits the control search fields have.
    m_filialOco = campoDaConsulta(ds, "FilialLancamento").left(2);
    m_controleOco = campoDaConsulta(ds, "Controle").left(12);
}

// Returns the list whose current row the tabs refer to. The default covers bill number, CNPJ,
// control number and bar code, which all search into ClientDataSet_Conhecimento. The choice must
// agree with the grid ComboBox_OpcoesChange shows, or the tabs would load a bill the user does not
// see.
data::ClientDataSet *TForm_ConhecimentoConsulta::resultadoDoCnhAtual() const
{
    switch (ComboBox_Opcoes->currentIndex()) {
    case NotaFiscal: return ClientDataSet_NotaFiscal;
    case RazaoSocialResponsavel: return ClientDataSet_Responsavel;
    case RazaoSocial:
    case Fantasia: return ClientDataSet_RazaoSocialConhecimento;
    default: return ClientDataSet_Conhecimento;
    }
}

// Closes the six search lists but not the tabs' datasets, so the bill last loaded in them stays
// until its tab is loaded again.
void TForm_ConhecimentoConsulta::fechaResultados()
{
    for (data::ClientDataSet *d : {ClientDataSet_Conhecimento, ClientDataSet_NotaFiscal, ClientDataSet_RazaoSocial, ClientDataSet_Fantasia,
                                   ClientDataSet_RazaoSocialConhecimento, ClientDataSet_Responsavel})
        d->close();
}

// The field that receives the focus when an option is chosen or a search finds nothing. Callers
// use the result without a null check, so the default must keep returning a field.
QWidget *TForm_ConhecimentoConsulta::campoPrincipal() const
{
    switch (ComboBox_Opcoes->currentIndex()) {
    case Conhecimento: return MaskEdit_Conhecimento;
    case NotaFiscal: return MaskEdit_NotaFiscal;
    case RazaoSocial: return MaskEdit_RazaoSocial;
    case Fantasia: return MaskEdit_Fantasia;
    case CnpjCpfRemDes: return MaskEdit_CnpjCpfRemDes;
    case RazaoSocialResponsavel: return MaskEdit_RazaoSocialResponsavel;
    case Controle: return MaskEdit_ControleControle;
    default: return MaskEdit_CodigoDeBarras;
    }
}

// Puts the access tab into the state of the chosen option. Old results are closed first, so that a
// tab cannot take its bill from a list found under another option. The focus comes last, after the
// panel that holds the field has been shown.
void TForm_ConhecimentoConsulta::ComboBox_OpcoesChange()
{
    const int k = ComboBox_Opcoes->currentIndex();
    fechaResultados();
    Panel_Conhecimento->setVisible(k == Conhecimento);
    Panel_NotaFiscal->setVisible(k == NotaFiscal);
    Panel_RazaoSocial->setVisible(k == RazaoSocial);
    Panel_Fantasia->setVisible(k == Fantasia);
    Panel_CnpjCpfRemDes->setVisible(k == CnpjCpfRemDes);
    Panel_RazaoSocialResponsavel->setVisible(k == RazaoSocialResponsavel);
    Panel_Controle->setVisible(k == Controle);
    Panel_CodigoDeBarras->setVisible(k == CodigoDeBarras);
    DBGrid_Conhecimento->setVisible(k == Conhecimento || k == CnpjCpfRemDes || k == Controle || k == CodigoDeBarras);
    DBGrid_NotaFiscal->setVisible(k == NotaFiscal);
    DBGrid_RazaoSocialCliente->setVisible(k == RazaoSocial);
    DBGrid_Fantasia->setVisible(k == Fantasia);
    // Used by both client options, where it lists the bills of the client selected in the grid
    // above it.
    DBGrid_RazaoSocialConhecimento->setVisible(k == RazaoSocial || k == Fantasia);
    DBGrid_Responsavel->setVisible(k == RazaoSocialResponsavel);
    campoPrincipal()->setFocus();
}

// Serves the four options that list bills directly: number, control number, CNPJ and bar code.
// Blank input returns false silently, while wrong control digits, a server error and an empty
// result show a message. True means at least one row was found and the grid has the focus.
bool TForm_ConhecimentoConsulta::pesquisaConhecimento()
{
    const int k = ComboBox_Opcoes->currentIndex();
    // The search is tied to leaving a field, which can also happen because the user picked another
    // option; in that case nothing should run.
    if (k != Conhecimento && k != Controle && k != CnpjCpfRemDes && k != CodigoDeBarras)
        return false;
    if (!MaskEdit_Conhecimento->text().isEmpty()) {
        try {
            // The normalised number is written back to the field, so the user sees exactly the
            // eight-character value the query receives.
            MaskEdit_Conhecimento->setText(shell::IncrementaComZeros(MaskEdit_Conhecimento->text(), 0, 8));
        } catch (const shell::ErroDeConversao &) {
            return false;   // a number with other characters stops without a message
        }
    }
    QVariantList valores;
    // Also the query for bar codes: both the control option and the bar code end up as a branch
    // and a control number, so those branches leave the name unchanged.
    const char *nome = "PorControle";
    if (k == Controle) {
        if (MaskEdit_ControleControle->text().isEmpty())
            return false;
        // Two checks feed one flag. A failed conversion clears it and leaves the typed text in
        // place for correction; the loop then rejects whatever the conversion let through that is
        // not a digit. One message covers both cases.
        bool soDigitos = true;
        try {
            MaskEdit_ControleControle->setText(shell::IncrementaComZeros(MaskEdit_ControleControle->text(), 0, 12));
        } catch (const shell::ErroDeConversao &) {
            soDigitos = false;
        }
        for (const QChar ch : MaskEdit_ControleControle->text())
            soDigitos = soDigitos && ch.isDigit();
        if (!soDigitos) {
            ui::showMessage(u8("Digite somente números para efetuar a consulta!"));
            MaskEdit_ControleControle->setFocus();
            return false;
        }
        valores = {MaskEdit_ControleFilial->text(), MaskEdit_ControleControle->text()};
    } else if (k == CnpjCpfRemDes) {
        // A masked field is not an empty string when nothing was typed, because the punctuation
        // remains, so emptiness is tested with the mask's own helper.
        if (shell::MascaraCnpjVazia(MaskEdit_CnpjCpfRemDes->value()))
            return false;
        const QString cnpj = MaskEdit_CnpjCpfRemDes->value();
        nome = "PorCnpjRemDes";
        // The number is passed twice because the query takes it at two positions before the dates,
        // as the client search does; dropping one would shift the dates into the wrong places.
        valores = {cnpj, cnpj, DateTimePicker_CnpjCpfRemDesInicio->date(), DateTimePicker_CnpjCpfRemDesFim->date()};
    } else if (k == Conhecimento) {
        if (MaskEdit_Conhecimento->text().isEmpty())
            return false;
        nome = "PorConhecimento";
        valores = {MaskEdit_Filial->text(), MaskEdit_Serie->text(), MaskEdit_Conhecimento->text()};
    } else {
        if (MaskEdit_CodigoDeBarras->text().isEmpty())
            return false;
        // The code carries the bill's key, not its number, so it is taken apart into branch and
        // control number before the search.
        const ChaveDoCodigoDeBarras chave = chaveDoCodigoDeBarras(MaskEdit_CodigoDeBarras->text());
        valores = {chave.filialLancamento, chave.controle};
    }
    try {
        consulta(ClientDataSet_Conhecimento, nome, valores);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (ClientDataSet_Conhecimento->isEmpty()) {
        ui::showMessage(u8("Conhecimento não Cadastrado!"));
        campoPrincipal()->setFocus();
        return false;
    }
    DBGrid_Conhecimento->setFocus();
    return true;
}

// Lists the bills that carry an invoice number. The text goes to the query as typed, without the
// padding the bill number gets. As in the other searches, an empty field is no error and ends
// without a message.
bool TForm_ConhecimentoConsulta::pesquisaNotaFiscal()
{
    if (MaskEdit_NotaFiscal->text().isEmpty())
        return false;
    try {
        consulta(ClientDataSet_NotaFiscal, "PorNotaFiscal", {MaskEdit_NotaFiscal->text()});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (ClientDataSet_NotaFiscal->isEmpty()) {
        ui::showMessage(u8("Nota Fiscal não Cadastrada!"));
        MaskEdit_NotaFiscal->setFocus();
        return false;
    }
    DBGrid_NotaFiscal->setFocus();
    return true;
}

// First of two steps for the legal name and trade name options: it finds clients, not bills. The
// user then picks one, and conhecimentosDoCliente lists that client's bills. Any other option ends
// it at once, since it is also reached by leaving a field.
bool TForm_ConhecimentoConsulta::pesquisaClientes()
{
    const bool fantasia = ComboBox_Opcoes->currentIndex() == Fantasia;
    if (!fantasia && ComboBox_Opcoes->currentIndex() != RazaoSocial)
        return false;
    QLineEdit *campo = fantasia ? MaskEdit_Fantasia : MaskEdit_RazaoSocial;
    data::ClientDataSet *ds = fantasia ? ClientDataSet_Fantasia : ClientDataSet_RazaoSocial;
    if (campo->text().isEmpty())
        return false;
    try {
        consulta(ds, fantasia ? "ClientesPorFantasia" : "ClientesPorRazaoSocial", {campo->text()});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (ds->isEmpty()) {
        ui::showMessage(u8("Cliente não Cadastrado!"));
        campo->setFocus();
        return false;
    }
    (fantasia ? DBGrid_Fantasia : DBGrid_RazaoSocialCliente)->setFocus();
    return true;
}

// Second step of the client search: lists the bills of the selected client within the period of
// the visible panel. Reached by double click or Enter in either client grid. When it finds nothing
// the focus returns to the client grid, so another client can be tried straight away.
bool TForm_ConhecimentoConsulta::conhecimentosDoCliente()
{
    // the mode is the visible client grid's
    const bool fantasia = DBGrid_Fantasia->isVisibleTo(this);
    // Dataset, grid and both dates must be taken from the same option; mixing them would combine
    // one option's client with the other's period.
    data::ClientDataSet *clientes = fantasia ? ClientDataSet_Fantasia : ClientDataSet_RazaoSocial;
    QTableView *grade = fantasia ? DBGrid_Fantasia : DBGrid_RazaoSocialCliente;
    if (!clientes->active() || clientes->isEmpty()) {
        ui::showMessage(u8("Nenhum Cliente esta Selecionado!"));
        grade->setFocus();
        return false;
    }
    const QString cnpj = campoDaConsulta(clientes, "Cnpj");
    QDateEdit *inicio = fantasia ? DateTimePicker_FantasiaInicio : DateTimePicker_RazaoInicio;
    QDateEdit *fim = fantasia ? DateTimePicker_FantasiaFim : DateTimePicker_RazaoFim;
    try {
        consulta(ClientDataSet_RazaoSocialConhecimento, "DoCliente", {cnpj, cnpj, inicio->date(), fim->date()});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (ClientDataSet_RazaoSocialConhecimento->isEmpty()) {
        ui::showMessage(u8("Nenhum Conhecimento foi encontrado para este Cliente neste período!"));
        grade->setFocus();
        return false;
    }
    DBGrid_RazaoSocialConhecimento->setFocus();
    return true;
}

// Finds bills by the name of the party responsible for the freight, in one step: name and period
// go into the same query. That is why it starts from the closing date and not from the name,
// unlike pesquisaClientes.
bool TForm_ConhecimentoConsulta::pesquisaResponsavel()
{
    if (ComboBox_Opcoes->currentIndex() != RazaoSocialResponsavel || MaskEdit_RazaoSocialResponsavel->text().isEmpty())
        return false;
    try {
        consulta(ClientDataSet_Responsavel, "PorResponsavel",
                 {MaskEdit_RazaoSocialResponsavel->text(), DateTimePicker_RazaoSocialResponsavelInicio->date(),
                  DateTimePicker_RazaoSocialResponsavelFim->date()});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (ClientDataSet_Responsavel->isEmpty()) {
        ui::showMessage(u8("Cliente não Cadastrado!"));
        MaskEdit_RazaoSocialResponsavel->setFocus();
        return false;
    }
    DBGrid_Responsavel->setFocus();
    return true;
}

// Loads the tab that has just become current. Nothing is remembered between visits, so returning
// to a tab queries the server again and reflects a newly selected row. The access tab loads
// nothing and leaves its lists as they were.
void TForm_ConhecimentoConsulta::PageControl_ConhecimentoChange()
{
    QWidget *aba = PageControl_Conhecimento->currentWidget();
    const bool acesso = aba == TabSheet_Acesso;
    // Search controls work on the access tab alone, since a new search would change the list under
    // the tab being shown.
    Panel_Pesquisa->setEnabled(acesso);
    ComboBox_Opcoes->setEnabled(acesso);
    try {
        if (aba == TabSheet_RemetenteDestinatario)
            carregaRemetenteDestinatario();
        else if (aba == TabSheet_Conhecimento)
            carregaConhecimento();
        else if (aba == TabSheet_Manifestos)
            carregaManifestos();
        else if (aba == TabSheet_RelacaoDeEntrega)
            carregaRelacaoDeEntrega();
        else if (aba == TabSheet_Ocorrencia)
            carregaOcorrencias();
        else if (aba == TabSheet_Fatura)
            carregaFatura();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Set after the try block so that a failed load still leaves the buttons right. The copies are
    // printed from the datasets carregaConhecimento fills, hence the restriction to that tab.
    const bool copia = aba == TabSheet_Conhecimento;
    ToolButton_ImprimirCtrc->setEnabled(copia);
    ToolButton_ImprimirCtrcLaser->setEnabled(copia);
}

// Loads both parties with one query and then fills the responsible party's boxes. An option
// without a current row gives blank CNPJs, and the query is still made, which clears the previous
// bill's parties.
void TForm_ConhecimentoConsulta::carregaRemetenteDestinatario()
{
    const data::ClientDataSet *atual = resultadoDoCnhAtual();
    const QString rem = campoDaConsulta(atual, "CnpjRemetente").trimmed();
    const QString des = campoDaConsulta(atual, "CnpjDestinatario").trimmed();
    const QString res = campoDaConsulta(atual, "CnpjResponsavelPeloFrete").trimmed();
    consulta(ClientDataSet_RemetenteDestinatario, "RemetenteDestinatario", {rem, des});
    const data::ClientDataSet *p = ClientDataSet_RemetenteDestinatario;
    // The boxes' present text is an input along with the three CNPJs and the two names read, so
    // the result may depend on what they showed before. The names are read after the query above,
    // because they come from its row.
    const BoxesDoResponsavel boxes = boxesDoResponsavel(
        {Edit_CnpjResponsavel->text(), Edit_RazaoSocialResponsavel->text()}, rem, des, res,
        {campoDaConsulta(p, "RemCnpj"), campoDaConsulta(p, "RemRazaoSocial")},
        {campoDaConsulta(p, "DesCnpj"), campoDaConsulta(p, "DesRazaoSocial")});
    Edit_CnpjResponsavel->setText(boxes.cnpj);
    Edit_RazaoSocialResponsavel->setText(boxes.razaoSocial);
}

// Gathers everything the bill tab shows and the printed copy needs, in a fixed order. The parties
// come first, then the complete bill, whose fields supply the keys for the cities and the notes.
// The invoice comes last; it starts again from the result list. An exception stops the sequence
// and is shown by PageControl_ConhecimentoChange.
void TForm_ConhecimentoConsulta::carregaConhecimento()
{
    carregaRemetenteDestinatario();
    const data::ClientDataSet *atual = resultadoDoCnhAtual();
    consulta(ClientDataSet_ConhecimentoCompleto, "ConhecimentoCompleto",
             {campoDaConsulta(atual, "FilialLancamento").trimmed(), campoDaConsulta(atual, "Controle").trimmed()});
    const data::ClientDataSet *c = ClientDataSet_ConhecimentoCompleto;
    // The four place codes come from the complete bill just opened, not from the result list.
    // Opening this dataset also fills the four city boxes through its change signal.
    consulta(ClientDataSet_LocalCalculoDaCidade, "LocalCalculoDaCidade",
             {campoDaConsulta(c, "LocalDeColeta"), campoDaConsulta(c, "LocalDeEntrega"), campoDaConsulta(c, "CalculadoDe"),
              campoDaConsulta(c, "CalculadoAte")});
    consulta(ClientDataSet_ConhecimentoNotaFiscal, "NotasDoConhecimento",
             {campoDaConsulta(c, "FilialLancamento"), campoDaConsulta(c, "Controle")});
    carregaFatura();
}

// Loads the manifests of the bill selected in the result list. The dataset is one of the five that
// set the occurrence key, so rows found here also decide what the occurrence tab will show.
void TForm_ConhecimentoConsulta::carregaManifestos()
{
    const data::ClientDataSet *atual = resultadoDoCnhAtual();
    consulta(ClientDataSet_ViagemManifestoCnh, "ViagemManifestoCnh",
             {campoDaConsulta(atual, "FilialLancamento").trimmed(), campoDaConsulta(atual, "Controle").trimmed()});
}

void TForm_ConhecimentoConsulta::carregaRelacaoDeEntrega()
{
    const data::ClientDataSet *atual = resultadoDoCnhAtual();
    consulta(ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega",
             {campoDaConsulta(atual, "FilialLancamento").trimmed(), campoDaConsulta(atual, "Controle").trimmed()});
}

// Uses the remembered key and not the result list, so it follows the bill last visited on the
// access, bill, manifest or delivery tabs.
void TForm_ConhecimentoConsulta::carregaOcorrencias()
{
    consulta(ClientDataSet_ConhecimentoOcorrencia, "OcorrenciasDoConhecimento", {m_filialOco, m_controleOco});
    // The history is nested in the occurrences and needs them open first; the test avoids opening
    // it again when it came up with its parent.
    if (!ClientDataSet_Historico->active())
        ClientDataSet_Historico->open();
}

// Follows three queries, each giving the key of the next: bill to invoice reference, reference to
// invoice summary, summary to the full invoice with its nested instalments. A bill without an
// invoice yields blank keys from the first step on, and the remaining queries run with them and
// replace the earlier bill's data.
void TForm_ConhecimentoConsulta::carregaFatura()
{
    const data::ClientDataSet *atual = resultadoDoCnhAtual();
    consulta(ClientDataSet_Geral, "FaturaDoConhecimento",
             {campoDaConsulta(atual, "FilialLancamento").trimmed(), campoDaConsulta(atual, "Controle").trimmed()});
    const data::ClientDataSet *g = ClientDataSet_Geral;
    consulta(ClientDataSet_ConsultaFatura, "ConsultaFatura",
             {campoDaConsulta(g, "Empresa").trimmed(), campoDaConsulta(g, "Fatura").trimmed(), campoDaConsulta(g, "SerieDaFatura").trimmed()});
    const data::ClientDataSet *f = ClientDataSet_ConsultaFatura;
    consulta(ClientDataSet_Fatura, "Fatura",
             {campoDaConsulta(f, "Empresa"), campoDaConsulta(f, "Fatura"), campoDaConsulta(f, "SerieDaFatura")});
    // Nested datasets open from the outside in, and only under an active parent: instalments after
    // the invoice, entries after the instalments.
    if (!ClientDataSet_Duplicata->active() && ClientDataSet_Fatura->active())
        ClientDataSet_Duplicata->open();
    if (!ClientDataSet_DuplicataCC->active() && ClientDataSet_Duplicata->active())
        ClientDataSet_DuplicataCC->open();
    // The bearer is looked up from the instalment that is current now, so this has to follow the
    // opening of the instalments.
    consulta(ClientDataSet_Portador, "Portador",
             {campoDaConsulta(ClientDataSet_Duplicata, "Portador"), campoDaConsulta(ClientDataSet_Duplicata, "Bloqueto")});
    DBNavigator_Duplicata->refresh();
}

// Called from the calculated field of the entries grid, where the same codes come back row after
// row; without the cache each of those would be a server call.
QString TForm_ConhecimentoConsulta::descricaoDoLancamento(const QString &codigo)
{
    // one look-up per entry code, kept for the screen's life
    const auto achado = m_descricoes.constFind(codigo);
    if (achado != m_descricoes.cend())
        return *achado;
    QString descricao;
    try {
        // No row gives an empty list, whose value(0) is an invalid QVariant and therefore an empty
        // description.
        descricao = leConsulta("DescricaoDoLancamento", {codigo}).value(0).toString();
    } catch (const std::exception &) {
        // an entry whose description cannot be read shows none
    }
    // Failed and empty look-ups are stored as well. The grid does not ask the server repeatedly
    // for such a code, but its description stays blank until the screen is opened again.
    m_descricoes.insert(codigo, descricao);
    return descricao;
}

// Behind the help button and F1, this calls the server method named by MetodoBloqueio for the
// loaded bill. The bill dataset stays open when the user changes tabs, so the call refers to the
// bill last loaded there, not to the row now selected in a list. Success shows nothing; a remote
// error shows its message.
void TForm_ConhecimentoConsulta::Ajuda()
{
    // the bill shown on the "Conhecimento" tab; with none loaded there is nothing to block
    const data::ClientDataSet *c = ClientDataSet_ConhecimentoCompleto;
    if (!c->active() || c->isEmpty())
        return;
    try {
        m_operacional->appServer().call(QLatin1String(cc::MetodoBloqueio),
                                        {campoDaConsulta(c, "FilialLancamento"), campoDaConsulta(c, "Controle")});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Returns to the access tab for a new search, keeping the chosen option but closing its results.
void TForm_ConhecimentoConsulta::ConsultaF2()
{
    PageControl_Conhecimento->setCurrentWidget(TabSheet_Acesso);
    // Enabled here explicitly because the tab widget signals no change when the access tab is
    // already current.
    Panel_Pesquisa->setEnabled(true);
    ComboBox_Opcoes->setEnabled(true);
    ComboBox_OpcoesChange();
}

// Flattens the loaded datasets into the record the copy layouts read: single values in campos,
// repeated rows in listas. It relies on carregaConhecimento having filled them; closed or empty
// ones are passed over and simply leave their fields out of the record.
copia::RegistroDeImpressao TForm_ConhecimentoConsulta::registroDaCopia()
{
    copia::RegistroDeImpressao r;
    // Copies the current row under the fields' own names. Nested fields are left out, because they
    // hold rows and not a printable value. A name present in two datasets ends up with the value
    // copied last.
    const auto linha = [&r](const data::ClientDataSet *ds, const QString &prefixo = {}) {
        if (!ds->active() || ds->isEmpty())
            return;
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const data::Field *f = ds->field(i);
            if (f->dataType() != data::FieldType::Nested)
                r.campos.insert(prefixo + f->fieldName(), f->value());
        }
    };
    linha(ClientDataSet_ConhecimentoCompleto);
    linha(ClientDataSet_RemetenteDestinatario);
    const QString comercial = QStringLiteral("TELEFONE COMERCIAL");
    // Needs the two copies above, which supply the three CNPJs used as keys. The look-up returns
    // the telephone in column 0 and the person in column 1; a client without such a contact gets
    // empty texts.
    for (const auto &[parte, cnpj] : {std::pair{"Rem", "RemCnpj"}, std::pair{"Des", "DesCnpj"}, std::pair{"Res", "CnpjResponsavelPeloFrete"}}) {
        const QVariantList contato = leConsulta("ContatoDoCliente", {r.campos.value(QLatin1String(cnpj)).toString(), comercial});
        r.campos.insert(QLatin1String(parte) + QLatin1String("Pessoa"), contato.value(1).toString());
        r.campos.insert(QLatin1String(parte) + QLatin1String("Telefone"), contato.value(0).toString());
    }
    QList<QVariantMap> notas;
    if (ClientDataSet_ConhecimentoNotaFiscal->active()) {
        // The loop moves the same cursor the notes grid shows, so the user's row is saved first
        // and restored afterwards. An empty dataset has no row to return to, hence the test before
        // the restore.
        const data::Bookmark b = ClientDataSet_ConhecimentoNotaFiscal->getBookmark();
        for (ClientDataSet_ConhecimentoNotaFiscal->first(); !ClientDataSet_ConhecimentoNotaFiscal->eof();
             ClientDataSet_ConhecimentoNotaFiscal->next()) {
            QVariantMap n;
            for (const char *c : {"NotaFiscal", "Volumes", "Peso", "ValorDaNota"})
                n.insert(QLatin1String(c), ClientDataSet_ConhecimentoNotaFiscal->fieldByName(QLatin1String(c))->value());
            notas << n;
        }
        if (!ClientDataSet_ConhecimentoNotaFiscal->isEmpty())
            ClientDataSet_ConhecimentoNotaFiscal->gotoBookmark(b);
    }
    r.listas.insert(QStringLiteral("Notas"), notas);
    // Invoice values are stored under names of the layout, such as FatRazaoSocial and FatEmissao,
    // so the invoice's customer and issue date stay apart from the parties and dates of the bill.
    const data::ClientDataSet *f = ClientDataSet_ConsultaFatura;
    if (f->active() && !f->isEmpty()) {
        r.campos.insert(QStringLiteral("FatRazaoSocial"), f->fieldByName(QStringLiteral("RazaoSocial"))->value());
        r.campos.insert(QStringLiteral("Fatura"), f->fieldByName(QStringLiteral("Fatura"))->value());
        r.campos.insert(QStringLiteral("SerieDaFatura"), f->fieldByName(QStringLiteral("SerieDaFatura"))->value());
        r.campos.insert(QStringLiteral("FatEmissao"), f->fieldByName(QStringLiteral("Emissao"))->value());
        r.campos.insert(QStringLiteral("ValorDaFatura"), f->fieldByName(QStringLiteral("ValorDaFatura"))->value());
    }
    // Due and payment dates come from the current instalment, so with several instalments the copy
    // shows the one selected in the navigator.
    const data::ClientDataSet *d = ClientDataSet_Duplicata;
    if (d->active() && !d->isEmpty()) {
        r.campos.insert(QStringLiteral("Vencimento"), d->fieldByName(QStringLiteral("Vencimento"))->value());
        r.campos.insert(QStringLiteral("Liquidacao"), d->fieldByName(QStringLiteral("Liquidacao"))->value());
    }
    r.campos.insert(QStringLiteral("Impressao"), QDate::currentDate());
    return r;
}

// Prints the copy through the line layout and returns the printing call's own result. Collecting
// the record is inside the try as well, because its contact look-ups call the server and can fail.
bool TForm_ConhecimentoConsulta::ImprimirCtrc()
{
    try {
        const copia::RegistroDeImpressao r = registroDaCopia();
        return print::layout::printLayout(copia::copiaMatricial(), r, true);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

// Shows the same record as rendered pages in a preview. True means the preview was shown without
// an exception, not that the user printed it.
bool TForm_ConhecimentoConsulta::ImprimirCtrcLaser()
{
    try {
        print::previewPages(copia::paginaDaCopia(registroDaCopia()));
        return true;
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

// Prints the bulletin of the selected occurrence again. Company, bill, notes and parties are read
// first, then the occurrence dataset is narrowed to this one record for printing and finally
// loaded again with the bill's full list. Returns false when the record is not found or an error
// was shown.
bool TForm_ConhecimentoConsulta::ReImprimirBO()
{
    data::ClientDataSet *oco = ClientDataSet_ConhecimentoOcorrencia;
    // Read before anything is reloaded, since the dataset is reused below and loses this row.
    // Branch and entry number select the single occurrence; the bill's branch and control number
    // bring the whole list back at the end.
    const QString filial = campoDaConsulta(oco, "Filial"), lancamento = campoDaConsulta(oco, "Lancamento");
    const QString filialLancamento = campoDaConsulta(oco, "FilialLancamento"), controle = campoDaConsulta(oco, "Controle");
    bool impresso = false;
    try {
        copia::RegistroDeImpressao r;
        const shell::TConfig &cfg = shell::Config();
        const QVariantList fil = leConsulta("FilialDaSessao", {cfg.Filial});
        // Names for the query's columns by position: column 0 is the company name, column 1 the
        // CNPJ and so on. The order must follow the query's select list, or the heading would
        // print values under the wrong names.
        const char *camposDaFilial[] = {"EmpresaRazaoSocialDaFilial", "FilCnpj", "FilSigla", "FilTipoDeEndereco", "FilEndereco",
                                        "FilNumero", "FilBairro", "FilCidade", "FilUf", "FilCep", "FilFone"};
        for (int i = 0; i < int(std::size(camposDaFilial)); ++i)
            r.campos.insert(QLatin1String(camposDaFilial[i]), fil.value(i));
        r.campos.insert(QStringLiteral("EmpresaRazaoSocial"), cfg.RazaoSocial);
        r.campos.insert(QStringLiteral("SessaoUf"), cfg.Uf);
        const data::ClientDataSet *atual = resultadoDoCnhAtual();
        const QString chaveFilial = campoDaConsulta(atual, "FilialLancamento"), chaveControle = campoDaConsulta(atual, "Controle");
        const QVariantList cnh = leConsulta("ConhecimentoDoBoletim", {chaveFilial, chaveControle});
        // Columns 5 and 6 of the query's row, read by position; a change in the query's column
        // order has to be repeated here.
        r.campos.insert(QStringLiteral("Conhecimento"), cnh.value(5));
        r.campos.insert(QStringLiteral("DataDeEmissao"), cnh.value(6));
        {
            // Reads the notes straight from the broker, leaving the notes grid and its dataset
            // alone. leConsulta would not do, as it returns just the first row. The call and the
            // open must stay adjacent, as in consulta.
            remote::Args args{remote::Arg(QStringLiteral("NotasDoConhecimento")), remote::Arg(chaveFilial), remote::Arg(chaveControle)};
            m_operacional->appServer().call(QLatin1String(cc::MetodoConsulta), args);
            const data::OpenResult notas = m_operacional->open(data::OpenRequest{QLatin1String(cc::ProviderConsulta), {}, {}, -1});
            QList<QVariantMap> lista;
            for (const data::Row &row : notas.packet.rows) {
                QVariantMap n;
                // Pairs each value with its column name, so the layout finds the notes under the
                // same names as in the printed copy.
                for (int i = 0; i < notas.packet.fields.size(); ++i)
                    n.insert(notas.packet.fields[i].name, row.value(i));
                lista << n;
            }
            r.listas.insert(QStringLiteral("Notas"), lista);
        }
        // The user may not have opened the parties' tab for this bill, so they are loaded here;
        // this also refreshes that tab's boxes.
        carregaRemetenteDestinatario();
        const data::ClientDataSet *p = ClientDataSet_RemetenteDestinatario;
        if (p->active() && !p->isEmpty())
            for (int i = 0; i < p->fieldCount(); ++i)
                r.campos.insert(p->field(i)->fieldName(), p->field(i)->value());
        consulta(oco, "OcorrenciaPorLancamento", {filial, lancamento});
        if (oco->isEmpty()) {
            ui::showMessage(u8("BO não encontrado"));
        } else {
            for (const char *c : {"Lancamento", "CodigoDaOcorrencia", "Descricao"})
                r.campos.insert(QLatin1String(c), oco->fieldByName(QLatin1String(c))->value());
            QList<QVariantMap> historico;
            if (!ClientDataSet_Historico->active())
                ClientDataSet_Historico->open();
            // Goes through the history of the one occurrence now loaded and leaves the cursor at
            // the end. No bookmark is needed, because the reload below replaces these rows.
            for (ClientDataSet_Historico->first(); !ClientDataSet_Historico->eof(); ClientDataSet_Historico->next())
                historico << QVariantMap{{QStringLiteral("Historico"), ClientDataSet_Historico->fieldByName(QStringLiteral("Historico"))->value()}};
            r.listas.insert(QStringLiteral("Historico"), historico);
            r.campos.insert(QStringLiteral("Impressao"), QDate::currentDate());
            impresso = print::layout::printLayout(copia::boletimDeOcorrencia(), r, true);
        }
        // the bill's occurrence list comes back whether or not the bulletin was found
        consulta(oco, "OcorrenciasDoConhecimento", {filialLancamento, controle});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    return impresso;
}

// Handles the screen's keys for the application filter. A null key event means the event is not a
// key for this screen, and false lets it pass. Escape, F1 and F2 work wherever the focus is within
// the screen; Enter depends on the focused widget.
bool TForm_ConhecimentoConsulta::teclaDaTela(QObject *alvo, QEvent *e)
{
    const auto [w, k, mods] = shell::teclaNaTela(this, alvo, e);
    if (!k)
        return false;
    if (mods == Qt::NoModifier) {
        switch (k->key()) {
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_F1: Ajuda(); return true;
        case Qt::Key_F2: ConsultaF2(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The descendants count too, because the widget with the focus may be a part of the
            // grid and not the grid itself.
            if (w == DBGrid_RazaoSocialCliente || w == DBGrid_Fantasia || DBGrid_RazaoSocialCliente->isAncestorOf(w) ||
                DBGrid_Fantasia->isAncestorOf(w)) {
                conhecimentosDoCliente();
                return true;
            }
            // Enter leaves a search field the way Tab does
            if (Panel_Pesquisa->isAncestorOf(w)) {
                // Repeats the field list of the constructor's exit handlers and must be kept in
                // step with it: Enter in one of these fields starts the search that leaving it
                // would. The date editors are tested with their descendants because the typing
                // happens in an inner line edit.
                if (w == MaskEdit_Conhecimento || w == MaskEdit_ControleControle || w == MaskEdit_CodigoDeBarras ||
                    w == DateTimePicker_CnpjCpfRemDesFim || DateTimePicker_CnpjCpfRemDesFim->isAncestorOf(w))
                    pesquisaConhecimento();
                else if (w == MaskEdit_NotaFiscal)
                    pesquisaNotaFiscal();
                else if (w == MaskEdit_RazaoSocial || w == MaskEdit_Fantasia)
                    pesquisaClientes();
                else if (w == DateTimePicker_RazaoSocialResponsavelFim || DateTimePicker_RazaoSocialResponsavelFim->isAncestorOf(w))
                    pesquisaResponsavel();
                else
                    focusNextChild();
                // Reported as handled even when the search found nothing, so the field does not
                // process the same Enter again.
                return true;
            }
            // Enter outside the client grids and the search panel goes on to the focused widget as
            // usual.
            return false;
        default: break;
        }
    }
    // Keys not used above, and those with a modifier, are offered to the shell's common shortcut
    // handler, whose answer decides whether the event stops here.
    return shell::CapturaNoCtrlK(this, k);
}

// Makes the screen available by name. The factory passes no broker, so screens opened this way use
// the shared operational connection. Call it before anything asks the registry for this name.
void registraConhecimentoConsulta()
{
    ui::registerScreen(QStringLiteral("TForm_ConhecimentoConsulta"), [] { return new TForm_ConhecimentoConsulta; });
}

// Opens the NF-e window for the current note and starts its query. Returns the window, or null
// when there is no note, no valid-length key or no screen registered under that name.
QWidget *TForm_ConhecimentoConsulta::AbreChaveDeAcessoDaNota()
{
    data::ClientDataSet *nf = ClientDataSet_ConhecimentoNotaFiscal;
    if (!nf->active() || nf->isEmpty())
        return nullptr;
    const data::Field *f = nf->findField(QStringLiteral("DANFE"));
    const QString chave = f ? f->asString().trimmed() : QString();
    // An NF-e access key has 44 digits. Length alone is tested here, after trimming; a note
    // without a key, or a dataset without the field, arrives as an empty text and gets the same
    // message.
    if (chave.size() != 44) {
        ui::showMessage(u8("Esta nota fiscal não tem a chave de acesso da NF-e."));
        return nullptr;
    }
    // the window of NF-e handling, through the screen registry, as the customer-service screen opens it
    QWidget *janela = ui::createScreen(QStringLiteral("TForm_ChaveDeAcessoNFeAVulsa"));
    if (!janela)
        return nullptr;
    // The Qt::Window flag keeps it a separate window although this screen becomes its parent, so
    // it closes down with the screen. Changing the parent hides a widget, which is why show()
    // comes afterwards.
    janela->setParent(this, Qt::Window);
    if (auto *caixa = janela->findChild<ui::MaskEdit *>(QStringLiteral("RzEdit_Chave")))
        caixa->setValue(chave);
    janela->show();
    // Invoked by name because this code knows the window just as a QWidget. It comes after the key
    // has been put in the box, as the query is meant to run on that key.
    QMetaObject::invokeMethod(janela, "Consultar");
    return janela;
}

} // namespace cv::billoflading
