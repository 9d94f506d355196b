/*
 * Shows pickup orders found by a search, with their parties, data, history, bills of lading and
 * delivery lists on separate tabs. The search fills ClientDataSet_Pesquisa, and mostraOrdem uses
 * the FilialLancamento and Controle of its current row to load the order, then the parties named
 * in it. Delivery lists are read only while their tab is showing. limpaOrdem brings the order
 * dataset back to open but without a row, which is why temOrdem tests for both. Printing and the
 * map work on the loaded order, and the shortcuts arrive through a filter installed on the whole
 * application.
 */
#include "pickups/ColetaConsulta.h"

#include "pickups/ConsultasDaColetaConsulta.h"
#include "pickups/GoogleMapa.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/TelaDeRelatorioDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/PecasDaTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::pickups {

// Feeds the application's events to the screen's teclaDaTela, so shortcuts work whichever child
// control has the focus. It sees events of other windows too, and teclaDaTela has to let those
// pass. As a child of the screen it is deleted with it, and Qt then drops the filter.
class TeclasDaColetaConsulta : public QObject {
public:
    explicit TeclasDaColetaConsulta(TForm_ColetaConsulta *tela) : QObject(tela), m_tela(tela) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *alvo, QEvent *e) override { return m_tela->teclaDaTela(alvo, e); }

private:
    TForm_ColetaConsulta *m_tela;
};

namespace {

// The collection date stands out in the result list.
class DataDeColetaEmDestaque : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base call fills the option from the model and would overwrite the font and background,
    // so the changes must follow it.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->font.setBold(true);
        o->backgroundBrush = QColor(255, 165, 0);
    }
};

// Gives an empty text for a null, closed or empty dataset and for a column that is not found, so
// callers can read any field without checking the state first.
QString textoDaConsulta(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

// The column name is read as Latin-1 and must stay plain ASCII; the caption is read as UTF-8 and
// may have accents.
struct CampoDaConsulta {
    const char *campo;
    const char *titulo;
};

// Keep the number of entries odd. In two columns, the eleventh entry sits alone on the last row
// and contatoDaParte puts the contact in the free half; a twelfth would land on the same cells.
const CampoDaConsulta kCamposDaParte[] = {
    {"Cnpj", "Cnpj"},       {"Inscricao", "Inscrição"}, {"Fantasia", "Fantasia"}, {"RazaoSocial", "Razão Social"},
    {"TipoDeEndereco", "Tipo"}, {"Endereco", "Endereço"}, {"Numero", "Número"},     {"Bairro", "Bairro"},
    {"Cidade", "Cidade"},   {"Uf", "Uf"},               {"Cep", "Cep"},
};

// Laid out row by row in three columns, so the first row is FilialLancamento, Usuario and
// FilialOrigem. Inserting an entry shifts every one after it.
const CampoDaConsulta kCamposDaOrdemConsultada[] = {
    {"FilialLancamento", "Filial Solicitante"}, {"Usuario", "Usuário"},       {"FilialOrigem", "Filial Origem"},
    {"Coleta", "Coleta"},                      {"PedidoDataHora", "Pedido"}, {"CifFob", "CIF/FOB"},
    {"ColetaAutomatica", "Automática"},        {"Pessoa", "Solicitante"},    {"Natureza", "Natureza"},
    {"Especie", "Espécie"},                    {"RetirarAte", "Retirar Até"}, {"Volumes", "Volumes"},
    {"NotaFiscal", "Nota Fiscal"},             {"DataParaColeta", "Coletar"}, {"Peso", "Peso"},
    {"SituacaoDaColeta", "Situação"},          {"DataDaColeta", "Data da Coleta"},
};

// The prefix keeps object names apart when a column appears on several pages: the sender's
// RazaoSocial becomes DBEdit_RemetenteRazaoSocial, DBEdit_DadosRazaoSocial and
// DBEdit_HistoricoRazaoSocial.
ui::DBEdit *campoSoLeitura(QWidget *pai, data::ClientDataSet *ds, const QString &campo, const QString &prefixo = {})
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + prefixo + campo);
    e->setReadOnly(true);
    // Tab skips these boxes, but a click still gives focus so the text can be selected and copied.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setDataField(ds, campo);
    // Wide enough for this sample text in the current font, plus 16 pixels for the frame and
    // margins.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("AGUARDANDO COLETAR")) + 16);
    return e;
}

// Label/field pairs in `colunas` columns.
void grade(QGridLayout *g, QWidget *pai, data::ClientDataSet *ds, const CampoDaConsulta *campos, int n, int colunas,
           const QString &prefixo = {})
{
    // Each pair takes two grid columns. With two pairs per row, i = 5 goes to row 2, with the
    // label in grid column 2 and the field in column 3.
    for (int i = 0; i < n; ++i) {
        auto *rotulo = new QLabel(QString::fromUtf8(campos[i].titulo), pai);
        auto *e = campoSoLeitura(pai, ds, QLatin1String(campos[i].campo), prefixo);
        rotulo->setBuddy(e);
        g->addWidget(rotulo, i / colunas, (i % colunas) * 2);
        g->addWidget(e, i / colunas, (i % colunas) * 2 + 1);
    }
}

// The party's first contact, beside its postal code.
QLineEdit *contatoDaParte(QGridLayout *g, const char *nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    // Row of the last entry of kCamposDaParte: (11 - 1) / 2 = 5. The 2 is the number of columns
    // both callers give to grade, so the two must change together.
    const int linha = int((std::size(kCamposDaParte) - 1) / 2);
    g->addWidget(new QLabel(QStringLiteral("Contato")), linha, 2);
    g->addWidget(e, linha, 3);
    return e;
}

} // namespace

// Builds the datasets first, because the controls bind to them as they are created, then the pages
// in tab order, and connects the signals last. Adding tabs or filling the branch list therefore
// triggers none of the handlers connected at the end.
TForm_ColetaConsulta::TForm_ColetaConsulta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_coleta(brokerDoRelatorioColeta(coleta)), m_licenca(brokerDoRelatorioLicenca(licenca))
{
    setObjectName(QStringLiteral("Form_ColetaConsulta"));
    setWindowTitle(QStringLiteral("Consulta de Ordem de Coleta"));
    // Closing the screen deletes it, so it has to be created with new and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 600);

    ClientDataSet_Pesquisa = shell::conjuntoDaTela(this, "ClientDataSet_Pesquisa", m_coleta, "DataSetProvider_Geral", nullptr);
    ClientDataSet_Coleta = shell::conjuntoDaTela(this, "ClientDataSet_Coleta", m_coleta, "DataSetProvider_Coleta", consulta::OrdemDaConsulta);
    // Sender and consignee use the same provider and query and differ only in the Cnpj parameter.
    // They need a dataset each because both can be open on the page at once.
    ClientDataSet_Remetente =
        shell::conjuntoDaTela(this, "ClientDataSet_Remetente", m_licenca, "DataSetProvider_ClienteLicenca", consulta::ParteDaConsulta);
    ClientDataSet_Destinatario =
        shell::conjuntoDaTela(this, "ClientDataSet_Destinatario", m_licenca, "DataSetProvider_ClienteLicenca", consulta::ParteDaConsulta);
    ClientDataSet_Conhecimento =
        shell::conjuntoDaTela(this, "ClientDataSet_Conhecimento", m_coleta, "DataSetProvider_Geral", consulta::ConhecimentosDaColeta);
    ClientDataSet_Relacao = shell::conjuntoDaTela(this, "ClientDataSet_Relacao", m_licenca, "DataSetProvider_Geral", consulta::RelacoesDaColeta);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = shell::botaoDaTela("ToolButton_Imprimir", QStringLiteral("&Imprimir F11"));
    ToolButton_Anterior = shell::botaoDaTela("ToolButton_Anterior", QStringLiteral("F9"));
    ToolButton_Proximo = shell::botaoDaTela("ToolButton_Proximo", QStringLiteral("F10"));
    ToolButton_Mapa = shell::botaoDaTela("ToolButton_Mapa", QStringLiteral("Google Maps"));
    ToolButton_Ajuda = shell::botaoDaTela("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = shell::botaoDaTela("ToolButton_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {ToolButton_Imprimir, ToolButton_Anterior, ToolButton_Proximo, ToolButton_Mapa, ToolButton_Ajuda,
                           ToolButton_Fechar})
        barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);

    // search page
    QVBoxLayout *pl = paginaDePesquisa(this, raiz, PageControl, TabSheet_Pesquisa);
    auto *escolha = new QHBoxLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Filial")));
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Filial->setMinimumContentsLength(12);
    escolha->addWidget(ComboBox_Filial);
    escolha->addWidget(new QLabel(QStringLiteral("Pesquisar")));
    pl->addLayout(escolha);
    {
        Ajustes a;
        // The branch is passed as functions rather than as values, so it can be read from the
        // combo at the time of use; at this point the combo is still empty.
        a.filial = [this] { return filialEscolhida(); };
        a.nomeDaFilial = [this] { return entradaDaFilial(); };
        a.coletaNaoEncontrada = QString::fromUtf8("Coleta não Encontrada na Filial ");
        a.naoEncontradaComFilial = true;
        a.rotuloDoNumero = QStringLiteral("Coleta");
        a.rotuloDoPeriodo = QString::fromUtf8("Período de");
        a.larguraDoCliente = 36;
        a.dicaPelaColuna = true;
        a.focoNoBotaoAposNumero = true;
        // Drops the loaded order, so the other tabs do not go on showing one that belongs to the
        // previous search's results.
        a.antesDaPesquisa = [this] { limpaOrdem(); };
        montaPesquisa(this, escolha, pl, ClientDataSet_Pesquisa, m_coleta, std::move(a));
    }

    DBGrid_Coletas = shell::CriaGradeConsulta(TabSheet_Pesquisa, ClientDataSet_Pesquisa,
                                              {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 50, {}},
                                               {QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                               {QStringLiteral("RazaoSocial"), QStringLiteral("Remetente"), 320, {}},
                                               {QStringLiteral("PedidoDataHora"), QStringLiteral("Data Hora Pedido"), 140,
                                                QStringLiteral("dd/mm/yyyy hh:nn:ss")},
                                               {QStringLiteral("DataDaColeta"), QStringLiteral("Data de Coleta"), 110,
                                                QStringLiteral("dd/mm/yyyy")}},
                                              QStringLiteral("DBGrid_Coletas"));
    // Column 4, counted from zero, is DataDaColeta in the list above; reordering the columns means
    // changing this index too.
    DBGrid_Coletas->setItemDelegateForColumn(4, new DataDeColetaEmDestaque(DBGrid_Coletas));
    pl->addWidget(DBGrid_Coletas, 1);

    // sender and recipient page
    TabSheet_RemetenteDestinatario = new QWidget;
    TabSheet_RemetenteDestinatario->setObjectName(QStringLiteral("TabSheet_RemetenteDestinatario"));
    // The position of the tabs matters: topicoDeAjuda picks the help topic by index, and the page
    // change handler takes index 0 as the search page. This tab must stay at 1 and the data tab at
    // 2.
    PageControl->addTab(TabSheet_RemetenteDestinatario, QString::fromUtf8(" &Remetente-Destinatário "));
    auto *rl = new QVBoxLayout(TabSheet_RemetenteDestinatario);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("<b>Remetente</b>")));
    topo->addStretch();
    SpeedButton_Dados = shell::botaoDaTela("SpeedButton_Dados", QStringLiteral(">>"));
    SpeedButton_Dados->setToolTip(QStringLiteral("Dados da Ordem de Coleta"));
    topo->addWidget(SpeedButton_Dados);
    rl->addLayout(topo);
    auto *gr = new QGridLayout;
    grade(gr, TabSheet_RemetenteDestinatario, ClientDataSet_Remetente, kCamposDaParte, std::size(kCamposDaParte), 2,
          QStringLiteral("Remetente"));
    Edit_ContatoRemetente = contatoDaParte(gr, "Edit_ContatoRemetente");
    rl->addLayout(gr);
    Label_Destinatario = new QLabel;
    Label_Destinatario->setObjectName(QStringLiteral("Label_Destinatario"));
    rl->addWidget(Label_Destinatario);
    // The consignee's fields share one container, as do the city's below, so mostraOrdem can show
    // or hide each block as a whole.
    Panel_Destinatario = new QWidget;
    Panel_Destinatario->setObjectName(QStringLiteral("Panel_Destinatario"));
    auto *gd = new QGridLayout(Panel_Destinatario);
    gd->setContentsMargins(0, 0, 0, 0);
    grade(gd, Panel_Destinatario, ClientDataSet_Destinatario, kCamposDaParte, std::size(kCamposDaParte), 2,
          QStringLiteral("Destinatario"));
    Edit_ContatoDestinatario = contatoDaParte(gd, "Edit_ContatoDestinatario");
    rl->addWidget(Panel_Destinatario);
    Panel_Cidade = new QWidget;
    Panel_Cidade->setObjectName(QStringLiteral("Panel_Cidade"));
    auto *gc = new QHBoxLayout(Panel_Cidade);
    gc->setContentsMargins(0, 0, 0, 0);
    gc->addWidget(new QLabel(QStringLiteral("Cidade")));
    // City and state come from the order itself, not from a client record: in this mode no
    // consignee is read.
    gc->addWidget(campoSoLeitura(Panel_Cidade, ClientDataSet_Coleta, QStringLiteral("Cidade")));
    gc->addWidget(new QLabel(QStringLiteral("Uf")));
    gc->addWidget(campoSoLeitura(Panel_Cidade, ClientDataSet_Coleta, QStringLiteral("Uf")));
    rl->addWidget(Panel_Cidade);
    rl->addStretch();

    // the order's data page
    TabSheet_Dados = new QWidget;
    TabSheet_Dados->setObjectName(QStringLiteral("TabSheet_Dados"));
    PageControl->addTab(TabSheet_Dados, QStringLiteral("  &Dados da Ordem de Coleta  "));
    auto *dl = new QVBoxLayout(TabSheet_Dados);
    auto *rem = new QHBoxLayout;
    rem->addWidget(new QLabel(QStringLiteral("Remetente")));
    rem->addWidget(campoSoLeitura(TabSheet_Dados, ClientDataSet_Remetente, QStringLiteral("RazaoSocial"), QStringLiteral("Dados")), 1);
    dl->addLayout(rem);
    auto *gdados = new QGridLayout;
    grade(gdados, TabSheet_Dados, ClientDataSet_Coleta, kCamposDaOrdemConsultada, std::size(kCamposDaOrdemConsultada), 3);
    dl->addLayout(gdados);

    // history page
    TabSheet_Historico = new QWidget;
    TabSheet_Historico->setObjectName(QStringLiteral("TabSheet_Historico"));
    PageControl->addTab(TabSheet_Historico, QString::fromUtf8("Histórico"));
    auto *hl = new QVBoxLayout(TabSheet_Historico);
    auto *gh = new QGridLayout;
    const CampoDaConsulta cabecalho[] = {{"SituacaoDaColeta", "Situação"}, {"Coleta", "Coleta"}, {"PedidoDataHora", "Pedido em"}};
    grade(gh, TabSheet_Historico, ClientDataSet_Coleta, cabecalho, 3, 3, QStringLiteral("Historico"));
    gh->addWidget(new QLabel(QStringLiteral("Remetente")), 1, 0);
    // The three pairs above fill six grid columns, so with the label in column 0 the field spans
    // the remaining five.
    gh->addWidget(campoSoLeitura(TabSheet_Historico, ClientDataSet_Remetente, QStringLiteral("RazaoSocial"), QStringLiteral("Historico")),
                  1, 1, 1, 5);
    hl->addLayout(gh);

    // delivery lists page
    TabSheet_RelacaoDeEntrega = new QWidget;
    TabSheet_RelacaoDeEntrega->setObjectName(QStringLiteral("TabSheet_RelacaoDeEntrega"));
    PageControl->addTab(TabSheet_RelacaoDeEntrega, QStringLiteral("R. Entrega"));
    auto *el = new QVBoxLayout(TabSheet_RelacaoDeEntrega);
    DBGrid_Relacao = shell::CriaGradeConsulta(TabSheet_RelacaoDeEntrega, ClientDataSet_Relacao,
                                              {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                               {QStringLiteral("Serie"), QString::fromUtf8("Série"), 50, {}},
                                               {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RE"), 90, {}},
                                               {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 100, QStringLiteral("dd/mm/yyyy")},
                                               {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                               {QStringLiteral("NomeMotorista"), QStringLiteral("Motorista"), 300, {}}},
                                              QStringLiteral("DBGrid_Relacao"));
    el->addWidget(DBGrid_Relacao, 1);
    Label_Proprietario = new QLabel;
    Label_Proprietario->setObjectName(QStringLiteral("Label_Proprietario"));
    el->addWidget(Label_Proprietario);
    // The owner is shown below the grid instead of in a column, so the label has to follow the
    // current row.
    connect(ClientDataSet_Relacao, &data::ClientDataSet::scrolled, this, [this] {
        Label_Proprietario->setText(QString::fromUtf8("Proprietário: ") + textoDaConsulta(ClientDataSet_Relacao, "NomeProprietario").trimmed());
    });

    // the order dataset opens on no row so its nested lists exist for the grids
    ClientDataSet_Coleta->setParam(QStringLiteral("P0"), QString());
    ClientDataSet_Coleta->setParam(QStringLiteral("P1"), QString());
    try {
        ClientDataSet_Coleta->open();
        // The notes and history grids bind to datasets nested in the order's fields, which is why
        // they are built inside the try. If opening fails, both grids are skipped and the rest of
        // the screen is still built, so code that uses them must allow for that.
        data::ClientDataSet *obs = ClientDataSet_Coleta->fieldByName(QStringLiteral("SQLDataSet_Observacao"))->nestedDataSet();
        data::ClientDataSet *his = ClientDataSet_Coleta->fieldByName(QStringLiteral("SQLDataSet_Historico"))->nestedDataSet();
        obs->open();
        his->open();
        dl->addWidget(new QLabel(QString::fromUtf8("Observações")));
        DBGrid_Observacao = shell::CriaGradeConsulta(TabSheet_Dados, obs,
                                                     {{QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 640, {}}},
                                                     QStringLiteral("DBGrid_Observacao"));
        dl->addWidget(DBGrid_Observacao, 1);
        DBGrid_Historico = shell::CriaGradeConsulta(TabSheet_Historico, his,
                                                    {{QStringLiteral("Usuario"), QString::fromUtf8("Usuário"), 120, {}},
                                                     {QStringLiteral("Historico"), QString::fromUtf8("Histórico"), 600, {}}},
                                                    QStringLiteral("DBGrid_Historico"));
        hl->addWidget(DBGrid_Historico, 1);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Stays outside the try because the bills of lading come from a dataset of their own and do
    // not depend on the order's nested lists.
    dl->addWidget(new QLabel(QStringLiteral("Conhecimentos")));
    DBGrid_Conhecimentos = shell::CriaGradeConsulta(TabSheet_Dados, ClientDataSet_Conhecimento,
                                                    {{QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 100, {}},
                                                     {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 100,
                                                      QStringLiteral("dd/mm/yyyy")},
                                                     {QStringLiteral("FreteTotal"), QStringLiteral("Frete Total"), 100,
                                                      QStringLiteral("###,##0.00")},
                                                     {QStringLiteral("RazaoSocial"), QString::fromUtf8("Destinatário"), 320, {}}},
                                                    QStringLiteral("DBGrid_Conhecimentos"));
    dl->addWidget(DBGrid_Conhecimentos, 1);

    // branch choice: the session's first, then the others
    const shell::TConfig &cfg = shell::Config();
    // Added before the query below, so the user can still search the session's own branch when the
    // list of the others cannot be read.
    ComboBox_Filial->addItem(cfg.Filial + u' ' + cfg.Sigla);
    try {
        const auto r = m_coleta->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::OutrasFiliais),
                                                        {data::Param{QStringLiteral("Filial"), cfg.Filial}}, -1});
        for (const data::Row &linha : r.packet.rows)
            ComboBox_Filial->addItem(linha.value(0).toString() + u' ' + linha.value(1).toString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    ComboBox_Filial->setCurrentIndex(0);

    connect(SpeedButton_Dados, &QPushButton::clicked, this, [this] { PageControl->setCurrentWidget(TabSheet_Dados); });
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, &TForm_ColetaConsulta::Imprimir);
    connect(ToolButton_Anterior, &QPushButton::clicked, this, &TForm_ColetaConsulta::anterior);
    connect(ToolButton_Proximo, &QPushButton::clicked, this, &TForm_ColetaConsulta::proximo);
    connect(ToolButton_Mapa, &QPushButton::clicked, this, &TForm_ColetaConsulta::Mapa);
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    ligaAjuda(this, ToolButton_Ajuda, [this] { return topicoDeAjuda(); });
    // Leaving the search page loads the order of the current row, while moving between the other
    // pages keeps the one already loaded: going from tab 0 to tab 2 reads it, going on from 2 to 3
    // does not. The previous index is saved first, so it is already up to date while the reads
    // below run.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int pagina) {
        const int antes = m_paginaAnterior;
        m_paginaAnterior = pagina;
        if (antes == 0 && pagina != 0 && ClientDataSet_Pesquisa->active() && !ClientDataSet_Pesquisa->isEmpty())
            mostraOrdem();
        // Covers arriving from another order page, where mostraOrdem is not called and the lists
        // may still be closed.
        if (PageControl->widget(pagina) == TabSheet_RelacaoDeEntrega)
            abreRelacoes();
    });
    // a new order while the parties' page is open shows its parties at once
    connect(ClientDataSet_Pesquisa, &data::ClientDataSet::scrolled, this, [this] {
        if (PageControl->currentWidget() == TabSheet_RemetenteDestinatario)
            mostraOrdem();
    });
    // Owned by the screen, so no pointer is kept. It is created after the controls because
    // teclaDaTela uses DBGrid_Coletas as soon as a key arrives.
    new TeclasDaColetaConsulta(this);

    ComboBox_PesquisarChange();
    // Has to come after every page is built, since it clears or hides controls on several of them.
    limpaOrdem();
}

// Takes the first two characters of an entry made of code, space and name, so "01 ABC" gives "01".
// This holds only while branch codes are exactly two characters long.
QString TForm_ColetaConsulta::filialEscolhida() const { return ComboBox_Filial->currentText().left(2); }
QString TForm_ColetaConsulta::entradaDaFilial() const { return ComboBox_Filial->currentText().trimmed(); }

// Reopens the order with empty keys instead of leaving it closed, so the nested lists stay
// available to their grids. The party, bill and delivery list datasets are just closed, and the
// next mostraOrdem or abreRelacoes opens them again as needed.
void TForm_ColetaConsulta::limpaOrdem()
{
    ClientDataSet_Coleta->close();
    ClientDataSet_Coleta->setParam(QStringLiteral("P0"), QString());
    ClientDataSet_Coleta->setParam(QStringLiteral("P1"), QString());
    try {
        ClientDataSet_Coleta->open();
    } catch (const std::exception &) {
        // the screen stays usable without its order pages
    }
    for (data::ClientDataSet *ds : {ClientDataSet_Remetente, ClientDataSet_Destinatario, ClientDataSet_Conhecimento, ClientDataSet_Relacao})
        ds->close();
    Label_Destinatario->clear();
    Edit_ContatoRemetente->clear();
    Edit_ContatoDestinatario->clear();
    Panel_Destinatario->hide();
    Panel_Cidade->hide();
    Label_Proprietario->clear();
}

// Being open proves nothing by itself, because limpaOrdem leaves the dataset open without a row.
bool TForm_ColetaConsulta::temOrdem() const { return ClientDataSet_Coleta->active() && !ClientDataSet_Coleta->isEmpty(); }

// Loads one party by its Cnpj and shows the first of its contacts. Errors are not caught here:
// they go up to mostraOrdem, which shows the message.
void TForm_ColetaConsulta::leParte(data::ClientDataSet *ds, const QString &cnpj, QLineEdit *contato)
{
    ds->close();
    // Cleared before the read, so a party that is not found, or has no contact, does not keep the
    // name of the previous one.
    contato->clear();
    ds->setParam(QStringLiteral("Cnpj"), cnpj);
    ds->open();
    if (ds->isEmpty())
        return;
    if (data::Field *f = ds->findField(QStringLiteral("SQLDataSet_Contato"))) {
        data::ClientDataSet *contatos = f->nestedDataSet();
        // The nested dataset may already be open along with its parent, so it is opened only when
        // needed and then put on its first row.
        if (!contatos->active())
            contatos->open();
        contatos->first();
        contato->setText(textoDaConsulta(contatos, "Contato").trimmed());
    }
}

// Loads everything the order pages show for the current search row, in order of dependency: the
// order by its keys, then the sender and consignee from the Cnpj values in it, then the bills of
// lading. Returns false, with the pages cleared, when the search has no row or the order is no
// longer found.
bool TForm_ColetaConsulta::mostraOrdem()
{
    if (!ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty()) {
        limpaOrdem();
        return false;
    }
    const QString filial = textoDaConsulta(ClientDataSet_Pesquisa, "FilialLancamento");
    // Controle, together with the branch, is the key of the order; the Coleta number shown to the
    // user is not used for reading.
    const QString controle = textoDaConsulta(ClientDataSet_Pesquisa, "Controle");
    try {
        ClientDataSet_Coleta->close();
        ClientDataSet_Coleta->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_Coleta->setParam(QStringLiteral("P1"), controle);
        ClientDataSet_Coleta->open();
        if (!temOrdem()) {
            limpaOrdem();
            return false;
        }
        leParte(ClientDataSet_Remetente, textoDaConsulta(ClientDataSet_Coleta, "CnpjRemetente"), Edit_ContatoRemetente);
        const QString cadastro = textoDaConsulta(ClientDataSet_Coleta, "CadastroDestinatario").trimmed();
        // Closed in every case, because only the informed-consignee mode reopens it; otherwise the
        // previous order's consignee would stay loaded.
        ClientDataSet_Destinatario->close();
        // The stored text decides which block appears, at most one of the two; any other text
        // hides both and shows the label "Não informado".
        Panel_Destinatario->setVisible(cadastro == QString::fromUtf8("DESTINATÁRIO INFORMADO"));
        Panel_Cidade->setVisible(cadastro == QStringLiteral("CIDADE INFORMADA"));
        // isVisible would be false whenever another tab is in front, since the page itself is
        // hidden then. isVisibleTo asks only whether the panel would show once its page does, so
        // the consignee is also read when the user goes straight to the data tab.
        if (Panel_Destinatario->isVisibleTo(TabSheet_RemetenteDestinatario)) {
            leParte(ClientDataSet_Destinatario, textoDaConsulta(ClientDataSet_Coleta, "CnpjDestinatario"), Edit_ContatoDestinatario);
            Label_Destinatario->setText(QString::fromUtf8("Informar destinatário"));
        } else if (Panel_Cidade->isVisibleTo(TabSheet_RemetenteDestinatario)) {
            Label_Destinatario->setText(QStringLiteral("Informar cidade destino"));
        } else {
            Label_Destinatario->setText(QString::fromUtf8("Não informado"));
        }
        ClientDataSet_Conhecimento->close();
        ClientDataSet_Conhecimento->setParam(QStringLiteral("FilialLancamento"), filial);
        ClientDataSet_Conhecimento->setParam(QStringLiteral("Controle"), controle);
        ClientDataSet_Conhecimento->open();
        // Its rows belong to the previous order. They are read again at once only if their tab is
        // in front, as when F9 or F10 changes the order there; otherwise the read waits until the
        // tab is opened.
        ClientDataSet_Relacao->close();
        if (PageControl->currentWidget() == TabSheet_RelacaoDeEntrega)
            abreRelacoes();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        // The failure may have come after the order was read. If the sender's query fails, for
        // example, the order is still loaded and the result is true; if the order itself did not
        // open, it is false.
        return temOrdem();
    }
    return true;
}

// Takes the keys from the search row, not from the loaded order, so it does not need mostraOrdem
// to have run. Without a row the grid and the owner label are left empty.
void TForm_ColetaConsulta::abreRelacoes()
{
    ClientDataSet_Relacao->close();
    Label_Proprietario->clear();
    if (!ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty())
        return;
    ClientDataSet_Relacao->setParam(QStringLiteral("FilialLancamento"), textoDaConsulta(ClientDataSet_Pesquisa, "FilialLancamento"));
    ClientDataSet_Relacao->setParam(QStringLiteral("Controle"), textoDaConsulta(ClientDataSet_Pesquisa, "Controle"));
    // a failing query shows the server's message and leaves the page empty
    shell::AbreComEspera(*ClientDataSet_Relacao, {});
    // Still closed here means the query failed, and the label stays blank. Otherwise the owner is
    // written directly, so the first row shows it without depending on a scrolled signal.
    if (ClientDataSet_Relacao->active())
        Label_Proprietario->setText(QString::fromUtf8("Proprietário: ") + textoDaConsulta(ClientDataSet_Relacao, "NomeProprietario").trimmed());
}

// The argument gives the direction, true for back and false for forward. When andaNaPesquisa
// returns false, the loaded order is kept and nothing is read again.
void TForm_ColetaConsulta::anterior()
{
    if (andaNaPesquisa(true))
        mostraOrdem();
}

void TForm_ColetaConsulta::proximo()
{
    if (andaNaPesquisa(false))
        mostraOrdem();
}

// Prints the loaded order and returns whether it was printed. The layout code is looked up before
// the order is checked, so when both are missing the user is told about the form series first.
bool TForm_ColetaConsulta::Imprimir()
{
    // Away from the search page, the order is read again from the current row, so the print
    // matches the data stored now.
    if (PageControl->currentWidget() != TabSheet_Pesquisa)
        mostraOrdem();
    QString codigo;
    try {
        const auto r = m_coleta->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::SerieDeColetaDaFilial),
                                                        {data::Param{QStringLiteral("Filial"), filialEscolhida()}}, -1});
        // Without a form series for the branch there is no layout code to print with, so this
        // stops before the order is looked at.
        if (r.packet.rows.isEmpty()) {
            ui::showMessage(QString::fromUtf8("Não há um Formulário e Série Cadastrada para a Filial ") + entradaDaFilial());
            return false;
        }
        // Only the first row counts, and the code is its second column, so the query must keep
        // that column order.
        codigo = r.packet.rows.first().value(1).toString();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!temOrdem()) {
        ui::showMessage(QString::fromUtf8("Não há Coleta Selecionada para Impressão"));
        return false;
    }
    // a reprint from the query leaves the order's print state and history as they are
    const ResultadoDaImpressao r = ImprimeOrdemDeColetaDizendoAFalha(textoDaConsulta(ClientDataSet_Coleta, "FilialLancamento"),
                                                                     textoDaConsulta(ClientDataSet_Coleta, "Controle"), codigo, false);
    return r.imprimiu();
}

// Loads the order again on each call, so it also works from the search page, where moving through
// the grid does not load anything.
bool TForm_ColetaConsulta::Mapa()
{
    if (!mostraOrdem()) {
        ui::showMessage(QString::fromUtf8("Não há Coleta para ser pesquisada o endereço no Google.") + entradaDaFilial());
        return false;
    }
    // The map gets the sender's address, where the goods are collected, and not the consignee's.
    const data::ClientDataSet *r = ClientDataSet_Remetente;
    MostraMapaDoEndereco(textoDaConsulta(r, "Cidade"), textoDaConsulta(r, "Uf"), textoDaConsulta(r, "TipoDeEndereco"),
                         textoDaConsulta(r, "Endereco"), textoDaConsulta(r, "Numero"), textoDaConsulta(r, "Cep"),
                         textoDaConsulta(r, "Cnpj"), textoDaConsulta(r, "RazaoSocial"), textoDaConsulta(ClientDataSet_Coleta, "Coleta"),
                         QStringLiteral("ORDEM DE COLETA"));
    return true;
}

// Indexes 0 to 2 follow the order in which the tabs are added. The history and delivery list tabs
// share the general topic.
QString TForm_ColetaConsulta::topicoDeAjuda() const
{
    switch (PageControl->currentIndex()) {
    case 0: return QStringLiteral("Pesquisa");
    case 1: return QString::fromUtf8("RemetenteDestinatário");
    case 2: return QStringLiteral("DadosdaColeta");
    default: return QStringLiteral("ConsultarOrdemDeColeta");
    }
}

// Runs for every event the application filter sees. Returning true swallows the event, and false
// lets it go on to the control that has the focus.
bool TForm_ColetaConsulta::teclaDaTela(QObject *alvo, QEvent *e)
{
    // keys of a dialog over the screen are the dialog's
    const auto [w, k, mods] = shell::teclaNaTela(this, alvo, e);
    // Without a key event meant for this screen, the event is passed on untouched.
    if (!k)
        return false;
    if (mods == Qt::NoModifier) {
        switch (k->key()) {
        // Deletion on close is deferred by Qt to the event loop, so returning through the filter
        // after this call is still valid.
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_F9: anterior(); return true;
        case Qt::Key_F10: proximo(); return true;
        case Qt::Key_F11: Imprimir(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The focus may be on the grid or on a widget inside it, so both are tested. Anywhere
            // else Enter returns false and keeps its usual effect, such as pressing the focused
            // button.
            if (w == DBGrid_Coletas || DBGrid_Coletas->isAncestorOf(w)) {
                mostraOrdem();
                return true;
            }
            return false;
        default: break;
        }
    }
    // Reached by keys pressed with a modifier and by those the switch does not handle; the result
    // of this call decides whether the key is swallowed.
    return shell::CapturaNoCtrlK(this, k);
}

// Has to run before the screen can be created by its registered name. The factory passes no
// brokers, so the constructor's defaults apply, and the new screen frees itself when closed.
void registraColetaConsulta()
{
    ui::registerScreen(QStringLiteral("TForm_ColetaConsulta"), [] { return new TForm_ColetaConsulta; });
}

} // namespace cv::pickups
