/*
 * Records occurrences against a bill, found by invoice or by its own number, and on a second page
 * against a pickup, with free history lines. A bill search locks posting, drops earlier results,
 * checks the delivery lists and unlocks posting when nothing stands in the way.
 * acrescentaOcorrencia then adds a row to the page's insert set; on the bill page it waits for
 * Confirmar together with its lines, while a pickup's row is sent at once by confirmaConjunto. The
 * pages share one set of codes, filtered by the page in front. For the Consulta calls the
 * arguments go with the remote call and the dataset's open fetches the result, so the order call,
 * then open, must hold.
 */
#include "delivery/occurrences/OcorrenciaComNotaFiscalNovo.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/Consultas.h"
#include "delivery/Instalacao.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/occurrences/ConsultasDeLancamento.h"
#include "delivery/printouts/ImpressaoOcorrencia.h"
#include "invoices/CtrcNf.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/FrotaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

QString u8n(const char *s) { return QString::fromUtf8(s); }

// Fields of the two insert sets that hold the history lines as nested datasets; the grids,
// NovaLinha, DeletaLinha and confirmaConjunto all reach the lines through them.
constexpr auto NestedHistoricoDoConhecimento = "SQLDataSet_CnhOcoHstNova";
constexpr auto NestedHistoricoDaColeta = "SQLDataSet_ColOcoHst";
// P0 is the branch, P1 the series and P2 the number typed. The left joins keep the pickup in the
// result even when its sender or recipient has no CLIENTE row, and the aliases are the column
// names used by the pickup grid.
constexpr auto SelecaoDaColeta =
    "Select COL.SituacaoDaColeta,COL.FilialLancamento,COL.Controle,COL.Empresa,COL.FilialOrigem,COL.Coleta,COL.SerieDaColeta,"
    "COL.ColetaAutomatica,COL.Pedido,COL.DataParaColeta,COL.PedidoDataHora,COL.CnpjRemetente,COL.Usuario,COL.Pessoa,"
    "COL.NotaFiscal,COL.Volumes,COL.Peso,COL.RetirarAte,COL.SituacaoImpressao,COL.DataHoraImpressao,REM.RazaoSocial "
    "RazaoRemetente, DES.RazaoSocial RazaoDestinatario, DES.Cidade CidadeDestinatario, DES.Uf UfDestinatario from COLETA COL "
    "left join CLIENTE REM on (COL.CnpjRemetente=REM.Cnpj) left join CLIENTE DES on (COL.CnpjDestinatario=DES.Cnpj) where "
    "COL.FilialLancamento=:P0 and COL.SerieDaColeta=:P1 and Coleta=:P2";
// Its parameters carry the column names instead of P0 and P1, so the caller has to pass them under
// those names.
constexpr auto EntregaDoConhecimento =
    "select datadeentrega from conhecimento where filiallancamento=:filiallancamento and controle=:controle ";
constexpr auto SerieDoCliente = "Select SerieDaOcorrencia from OcorrenciaCliente where Cnpj=:P0";
constexpr auto SerieDoFormulario = "Select Serie from FormularioSerieFilial where Filial=:P0 and TipoDeFormulario=:P1";
// Asks only whether a row exists: an occurrence of this bill on this very delivery list. The
// column selected is not read.
constexpr auto OcorrenciaNaLista =
    "Select FilialLancamento from CONHECIMENTOOCORRENCIARE where FilialLancamento=:P0 and Controle=:P1 and Filial=:P2 and "
    "Serie=:P3 and RelacaoDeEntrega=:P4";
constexpr auto UltimaOcorrencia =
    "Select O.Descricao, CO.DataDaOcorrencia,CO.SituacaoDaOcorrencia from OCORRENCIA O,CONHECIMENTOOCORRENCIA CO where "
    "O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia and CO.FilialLancamento=:P0 and "
    "CO.Controle=:P1 Order by Filial,Lancamento Desc";
// P2 is passed as "NAO", so only occurrences still unsolved are found; a solved one does not
// prevent another.
constexpr auto OcorrenciaAbertaDaColeta =
    "Select O.Descricao,CO.DataDaOcorrencia,CO.SituacaoDaOcorrencia from COLETAOCORRENCIA CO, OCORRENCIA O where "
    "CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia and FilialLancamento=:P0 and "
    "Controle=:P1 and Solucionada=:P2";

QLineEdit *edicao(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(largura);
    return e;
}
QDateEdit *picker(QWidget *pai, const char *nome)
{
    auto *d = new cv::ui::DateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}
QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}
QLabel *rotulo(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}
// Creates a dataset tied to its server and provider but leaves it closed; it is deleted with its
// owner.
data::ClientDataSet *conjunto(QObject *dono, remote::ConnectionBroker *b, const char *nome, const char *provider)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QLatin1String(provider));
    return ds;
}
// One definition for the code grids of both pages, which show the same dataset.
QList<data::DataSetModel::Column> colunasDosCodigos()
{
    return {{QStringLiteral("SerieDaOcorrencia"), u8n("Série"), 40, {}},
            {QStringLiteral("CodigoDaOcorrencia"), u8n("Código"), 95, {}},
            {QStringLiteral("Descricao"), u8n("Descrição"), 260, {}},
            {QStringLiteral("Responsavel"), QStringLiteral("Responsabilidade"), 100, {}},
            {QStringLiteral("RestringirCarregamento"), QStringLiteral("Bloquear NF"), 70, {}}};
}
// For fields that have to be present; textoDoCampo below is the tolerant way to read one.
data::Field *campoDe(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome)); }
// The history lines of an insert set, typed into the grid.
QTableView *gradeDoHistorico(QWidget *pai, data::ClientDataSet *conjunto, const char *detalhe, const char *nome)
{
    // The nested set can be reached only through an active parent. If the insert set failed to
    // open, the grid is created without a dataset.
    data::ClientDataSet *linhas = conjunto->active() ? campoDe(conjunto, detalhe)->nestedDataSet() : nullptr;
    QTableView *g = shell::CriaGradeConsulta(pai, linhas, {{QStringLiteral("Historico"), u8n("Histórico"), 600, {}}}, QLatin1String(nome));
    ui::makeGridEditable(g);
    return g;
}
// Gives the trimmed text, or an empty string for a null, closed or empty set and for a missing
// field. Callers can therefore compare values directly, but can't tell an empty field from a
// missing one.
QString textoDoCampo(data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

// Creates the datasets, then the two pages, then the connections, and last the opening values. The
// order matters: the history grids need the insert sets open, and the opening values call methods
// that use all the widgets.
TForm_OcorrenciaComNotaFiscalNovo::TForm_OcorrenciaComNotaFiscalNovo(remote::ConnectionBroker *operacional,
                                                                     remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(brokerOperacional(operacional)), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_OcorrenciaComNotaFiscalNovo"));
    setWindowTitle(u8n("Ocorrencia com Nota Fiscal Entrega e Coleta"));
    // Closing deletes the object, so it has to be created with new and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    // The search sets stay closed until their search runs; several methods take a closed set as
    // the sign that nothing has been found.
    ClientDataSet_Nota = conjunto(this, m_operacional, "ClientDataSet_Nota", "DataSetProvider_ConsultaNota");
    ClientDataSet_Cnh = conjunto(this, m_operacional, "ClientDataSet_Cnh", "DataSetProvider_ConsultaCnh");
    ClientDataSet_ConsultaRE = conjunto(this, m_operacional, "ClientDataSet_ConsultaRE", "DataSetProvider_ConsultaRE");
    ClientDataSet_Ocorrencia = conjunto(this, m_operacional, "ClientDataSet_Ocorrencia", ProviderConsultaOcorrencia);
    ClientDataSet_CnhOcoNova = conjunto(this, m_operacional, "ClientDataSet_CnhOcoNova", billoflading::ProviderCnhOcoNova);
    ClientDataSet_Coleta = conjunto(this, m_operacional, "ClientDataSet_Coleta", "DataSetProvider_Geral");
    ClientDataSet_ConsultaREColeta = conjunto(this, m_operacional, "ClientDataSet_ConsultaREColeta", ProviderConsultaREColeta);
    ClientDataSet_ColOco = conjunto(this, m_operacional, "ClientDataSet_ColOco", "DataSetProvider_ColOco");

    // both insert sets open empty, before the grids of their history lines
    for (data::ClientDataSet *ds : {ClientDataSet_CnhOcoNova, ClientDataSet_ColOco}) {
        // Each set has its own try, so a failure in one leaves the other page usable. The screen
        // still opens, and historicoDaPagina returns null for the set that stayed closed.
        try {
            ds->open();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Fechar = botaoDaBarra(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    ToolButton_Anterior = botaoDaBarra(barra, "ToolButton_Anterior", QStringLiteral("<"));
    ToolButton_Proximo = botaoDaBarra(barra, "ToolButton_Proximo", QStringLiteral(">"));
    ToolButton_Novo = botaoDaBarra(barra, "ToolButton_Novo", QStringLiteral("&Novo F5"));
    ToolButton_Deletar = botaoDaBarra(barra, "ToolButton_Deletar", QStringLiteral("&Deletar  F8 "));
    ToolButton_Confirmar = botaoDaBarra(barra, "ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "));
    ToolButton_Cancelar = botaoDaBarra(barra, "ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "));
    ToolButton_Imprimir = botaoDaBarra(barra, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    ToolButton_Ajuda = botaoDaBarra(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Configurar = botaoDaBarra(barra, "ToolButton_Configurar", QStringLiteral("Configurar"));
    raiz->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    // page "Conhecimento/Nota Fiscal"
    auto *p1 = new QWidget(PageControl);
    p1->setObjectName(QStringLiteral("TabSheet_Conhecimento"));
    auto *v1 = new QVBoxLayout(p1);
    auto *busca = new QHBoxLayout;
    ComboBox_Modo = new QComboBox(p1);
    ComboBox_Modo->setObjectName(QStringLiteral("ComboBox_Modo"));
    // The positions have a meaning: index 0 is the search by invoice and index 1 by bill, and the
    // methods test the index, not the text.
    ComboBox_Modo->addItems({QStringLiteral("Nota Fiscal"), QStringLiteral("Conhecimento")});
    Edit_NotaFiscal = edicao(p1, "Edit_NotaFiscal", 110);
    Edit_FilialOrigem = edicao(p1, "Edit_FilialOrigem", 40);
    Edit_SerieConhecimento = edicao(p1, "Edit_SerieConhecimento", 60);
    Edit_Conhecimento = edicao(p1, "Edit_Conhecimento", 110);
    Label_Data = new QLabel(QStringLiteral("Data"), p1);
    Label_Data->setObjectName(QStringLiteral("Label_Data"));
    DateTimePicker_Data = picker(p1, "DateTimePicker_Data");
    BitBtn_LancarOcorrencia = botao(p1, "BitBtn_LancarOcorrencia", u8n("Lançar Ocorrência"));
    busca->addWidget(ComboBox_Modo);
    busca->addWidget(Edit_NotaFiscal);
    busca->addWidget(Edit_FilialOrigem);
    busca->addWidget(Edit_SerieConhecimento);
    busca->addWidget(Edit_Conhecimento);
    busca->addWidget(Label_Data);
    busca->addWidget(DateTimePicker_Data);
    busca->addWidget(BitBtn_LancarOcorrencia);
    busca->addStretch(1);
    v1->addLayout(busca);
    auto *lista = new QHBoxLayout;
    Label_FilialRE = rotulo(p1, "Label_FilialRE");
    Label_SerieRE = rotulo(p1, "Label_SerieRE");
    Label_RelacaoDeEntrega = rotulo(p1, "Label_RelacaoDeEntrega");
    // blinking keeps its place
    QSizePolicy lugar = Label_RelacaoDeEntrega->sizePolicy();
    lugar.setRetainSizeWhenHidden(true);
    Label_RelacaoDeEntrega->setSizePolicy(lugar);
    Label_SituacaoRE = rotulo(p1, "Label_SituacaoRE");
    lista->addWidget(new QLabel(QStringLiteral("RE:"), p1));
    for (QLabel *l : {Label_FilialRE, Label_SerieRE, Label_RelacaoDeEntrega, Label_SituacaoRE})
        lista->addWidget(l);
    lista->addStretch(1);
    CheckBox_TodasNfs = new QCheckBox(QStringLiteral("Todas NFs?"), p1);
    CheckBox_TodasNfs->setObjectName(QStringLiteral("CheckBox_TodasNfs"));
    // Ticked from the start. SaiDoConhecimento is the place that shows the box, when a bill has
    // more than one invoice.
    CheckBox_TodasNfs->setChecked(true);
    lista->addWidget(CheckBox_TodasNfs);
    v1->addLayout(lista);
    auto *grades = new QHBoxLayout;
    DBGrid_Ocorrencia = shell::CriaGradeConsulta(p1, ClientDataSet_Ocorrencia, colunasDosCodigos(), QStringLiteral("DBGrid_Ocorrencia"));
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(p1, ClientDataSet_Nota,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                                  {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60, {}},
                                                  {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, QStringLiteral("#####0.000")},
                                                  {QStringLiteral("ValorDANota"), QStringLiteral("Valor Nota"), 90, QStringLiteral("###,##0.00")}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    grades->addWidget(DBGrid_Ocorrencia, 3);
    grades->addWidget(DBGrid_NotaFiscal, 2);
    v1->addLayout(grades, 1);
    // Takes its nested dataset now, which is why the insert sets were opened before the pages were
    // built.
    DBGrid_Historico = gradeDoHistorico(p1, ClientDataSet_CnhOcoNova, NestedHistoricoDoConhecimento, "DBGrid_Historico");
    v1->addWidget(DBGrid_Historico);
    PageControl->addTab(p1, QStringLiteral("Conhecimento/Nota Fiscal"));

    // page "Coletas"
    auto *p2 = new QWidget(PageControl);
    p2->setObjectName(QStringLiteral("TabSheet_Coleta"));
    auto *v2 = new QVBoxLayout(p2);
    auto *buscaColeta = new QHBoxLayout;
    Edit_FilialColeta = edicao(p2, "Edit_FilialColeta", 40);
    Edit_SerieColeta = edicao(p2, "Edit_SerieColeta", 70);
    Edit_Coleta = edicao(p2, "Edit_Coleta", 110);
    BitBtn_PesquisarColeta = botao(p2, "BitBtn_PesquisarColeta", QStringLiteral("Pesquisar Coleta"));
    DateTimePicker_DataColeta = picker(p2, "DateTimePicker_DataColeta");
    BitBtn_LancarOcorrenciaColeta = botao(p2, "BitBtn_LancarOcorrenciaColeta", u8n("Lançar Ocorrência"));
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_FilialColeta, Edit_SerieColeta, Edit_Coleta, BitBtn_PesquisarColeta,
                                                        DateTimePicker_DataColeta, BitBtn_LancarOcorrenciaColeta})
        buscaColeta->addWidget(w);
    buscaColeta->addStretch(1);
    v2->addLayout(buscaColeta);
    auto *dados = new QHBoxLayout;
    GroupBox_DadosDaColeta = new QGroupBox(QStringLiteral(" Dados da Coleta "), p2);
    GroupBox_DadosDaColeta->setObjectName(QStringLiteral("GroupBox_DadosDaColeta"));
    auto *gc = new QVBoxLayout(GroupBox_DadosDaColeta);
    gc->addWidget(shell::CriaGradeConsulta(GroupBox_DadosDaColeta, ClientDataSet_Coleta,
                                           {{QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                            {QStringLiteral("SituacaoDaColeta"), u8n("Situação"), 140, {}},
                                            {QStringLiteral("Pedido"), QStringLiteral("Pedido"), 80, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("RazaoRemetente"), QStringLiteral("Remetente"), 200, {}},
                                            {QStringLiteral("RazaoDestinatario"), u8n("Destinatário"), 200, {}},
                                            {QStringLiteral("CidadeDestinatario"), QStringLiteral("Cidade"), 120, {}},
                                            {QStringLiteral("UfDestinatario"), QStringLiteral("UF"), 30, {}},
                                            {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60, {}},
                                            {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, QStringLiteral("#####0.000")}},
                                           QStringLiteral("DBGrid_Coleta")));
    GroupBox_DadosDaRE = new QGroupBox(QStringLiteral(" Dados da RE "), p2);
    GroupBox_DadosDaRE->setObjectName(QStringLiteral("GroupBox_DadosDaRE"));
    auto *gr = new QVBoxLayout(GroupBox_DadosDaRE);
    gr->addWidget(shell::CriaGradeConsulta(GroupBox_DadosDaRE, ClientDataSet_ConsultaREColeta,
                                           {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                            {QStringLiteral("Serie"), u8n("Série"), 60, {}},
                                            {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RE"), 80, {}},
                                            {QStringLiteral("Situacao"), u8n("Situação"), 150, {}}},
                                           QStringLiteral("DBGrid_REColeta")));
    dados->addWidget(GroupBox_DadosDaColeta, 3);
    dados->addWidget(GroupBox_DadosDaRE, 2);
    v2->addLayout(dados);
    // Works on the same dataset as DBGrid_Ocorrencia, so both grids share one current row and one
    // filter; MudaDePagina changes the filter for the page shown.
    DBGrid_OcorrenciaColeta =
        shell::CriaGradeConsulta(p2, ClientDataSet_Ocorrencia, colunasDosCodigos(), QStringLiteral("DBGrid_OcorrenciaColeta"));
    v2->addWidget(DBGrid_OcorrenciaColeta, 1);
    GroupBox_Historico = new QGroupBox(u8n("Histórico Livre"), p2);
    GroupBox_Historico->setObjectName(QStringLiteral("GroupBox_Historico"));
    auto *gh = new QVBoxLayout(GroupBox_Historico);
    DBGrid_HistoricoColeta = gradeDoHistorico(GroupBox_Historico, ClientDataSet_ColOco, NestedHistoricoDaColeta, "DBGrid_HistoricoColeta");
    gh->addWidget(DBGrid_HistoricoColeta);
    v2->addWidget(GroupBox_Historico);
    PageControl->addTab(p2, QStringLiteral("Coletas"));

    // the current list's number blinks: 800 ms shown, 500 ms hidden
    Timer_Pisca = new QTimer(this);
    Timer_Pisca->setObjectName(QStringLiteral("Timer_Pisca"));
    // The two phases differ in length, so each timeout starts the next one by hand instead of
    // using a repeating timer.
    Timer_Pisca->setSingleShot(true);
    connect(Timer_Pisca, &QTimer::timeout, this, [this] {
        const bool mostra = !Label_RelacaoDeEntrega->isVisible();
        Label_RelacaoDeEntrega->setVisible(mostra);
        Timer_Pisca->start(mostra ? 800 : 500);
    });
    resize(1000, 620);

    // Installed on the application, so it sees the events of every window; eventFilter itself
    // narrows them down to this screen's widgets. Qt drops the filter when the object is
    // destroyed.
    qApp->installEventFilter(this);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // Moves among the history lines of the page in front, not among the occurrences or the search
    // results.
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [this] {
        if (data::ClientDataSet *h = historicoDaPagina(); h && h->active())
            h->prior();
    });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [this] {
        if (data::ClientDataSet *h = historicoDaPagina(); h && h->active())
            h->next();
    });
    connect(ToolButton_Novo, &QToolButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::NovaLinha);
    connect(ToolButton_Deletar, &QToolButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::DeletaLinha);
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::Confirmar);
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::Cancelar);
    connect(ToolButton_Imprimir, &QToolButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::Imprimir);
    connect(PageControl, &QTabWidget::currentChanged, this, &TForm_OcorrenciaComNotaFiscalNovo::MudaDePagina);
    connect(ComboBox_Modo, &QComboBox::currentIndexChanged, this, &TForm_OcorrenciaComNotaFiscalNovo::MudaDeModo);
    // editingFinished comes both on Enter and on loss of focus, so the search runs without a
    // button; the handlers return at once on an empty number.
    connect(Edit_NotaFiscal, &QLineEdit::editingFinished, this, &TForm_OcorrenciaComNotaFiscalNovo::SaiDaNotaFiscal);
    connect(Edit_Conhecimento, &QLineEdit::editingFinished, this, &TForm_OcorrenciaComNotaFiscalNovo::SaiDoConhecimento);
    connect(Edit_Coleta, &QLineEdit::editingFinished, this, &TForm_OcorrenciaComNotaFiscalNovo::SaiDaColeta);
    connect(BitBtn_LancarOcorrencia, &QPushButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::LancarOcorrencia);
    connect(BitBtn_PesquisarColeta, &QPushButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::PesquisarColeta);
    connect(BitBtn_LancarOcorrenciaColeta, &QPushButton::clicked, this, &TForm_OcorrenciaComNotaFiscalNovo::LancarOcorrenciaColeta);

    // opening
    const shell::TConfig &cfg = shell::Config();
    Edit_FilialColeta->setText(cfg.Filial.trimmed());
    // The installation decides which series is proposed for the pickup search; the user can still
    // type another.
    Edit_SerieColeta->setText(instalacao::serieB1NaColetaDaOcorrencia(cfg.NomeFantasia, cfg.Filial) ? QStringLiteral("B-1") : QStringLiteral("COLETA"));
    // The series proposed at opening depends on the installation; an invoice search may replace it
    // with the client's own through recarregaSerieDoCliente.
    carregaCodigos(instalacao::serie002NaOcorrencia(cfg.NomeFantasia) ? QStringLiteral("002") : QStringLiteral("001"));
    // The workstation's date is only the fallback for when the server's date can't be read.
    QDate hoje = QDate::currentDate();
    try {
        hoje = registers::DataDoServidor(m_licenca);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    DateTimePicker_Data->setDate(hoje);
    DateTimePicker_DataColeta->setDate(hoje);
    // The screen starts in invoice mode without a change of index, so MudaDeModo has not run and
    // the bill's controls are hidden here.
    Edit_FilialOrigem->hide();
    Edit_SerieConhecimento->hide();
    Edit_Conhecimento->hide();
    CheckBox_TodasNfs->hide();
    DBGrid_Historico->hide();
    GroupBox_Historico->hide();
    // Posting stays locked until a search has passed its checks.
    liberaLancamento(false);
    ToolButton_Imprimir->setEnabled(false);
    aplicaFiltroDosCodigos();
}

TForm_OcorrenciaComNotaFiscalNovo::~TForm_OcorrenciaComNotaFiscalNovo() = default;

QString TForm_OcorrenciaComNotaFiscalNovo::campo(data::ClientDataSet *ds, const char *nome) const { return textoDoCampo(ds, nome); }

// Runs a select through the general provider into a dataset of the caller, often a local one,
// which is why server and provider are set on each call. False means the query failed, and callers
// then stop, so a failed check does not count as passed.
bool TForm_OcorrenciaComNotaFiscalNovo::leGeral(data::ClientDataSet &ds, const char *sql, const QList<data::Param> &params)
{
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return shell::AbreConsulta(ds, QString::fromUtf8(sql), params);
}

// A new row of an insert set, its key left to the server; false, with the set as it was, on a failure.
bool TForm_OcorrenciaComNotaFiscalNovo::acrescentaOcorrencia(data::ClientDataSet *oco, const QString &filialLancamento,
                                                             const QString &controle, QDate dia,
                                                             const QList<std::pair<const char *, QString>> &outros)
{
    try {
        // An earlier occurrence that was never confirmed is thrown away, so the set does not send
        // two new rows together.
        if (oco->changeCount() > 0)
            oco->cancelUpdates();
        oco->append();
        const auto poe = [oco](const char *c, const QVariant &v) { campoDe(oco, c)->setValue(v); };
        poe("Filial", shell::Config().Filial.trimmed());
        // A placeholder for the number; NovaLinha copies the value found here into the lines so
        // that they match their occurrence.
        poe("Lancamento", QStringLiteral("0"));
        poe("FilialLancamento", filialLancamento);
        poe("Controle", controle);
        // The picker gives a day only, so the time is stored as midnight.
        poe("DataDaOcorrencia", QDateTime(dia, QTime(0, 0)));
        // Series and code come from the current row of the code grid, so the user's selection
        // there decides what is recorded.
        poe("SerieDaOcorrencia", campo(ClientDataSet_Ocorrencia, "SerieDaOcorrencia"));
        poe("CodigoDaOcorrencia", campo(ClientDataSet_Ocorrencia, "CodigoDaOcorrencia"));
        // The fields that differ between the two tables: list and invoices for a bill, the user
        // for a pickup.
        for (const auto &[c, v] : outros)
            poe(c, v);
        // Puts the row into the local set; nothing reaches the server before confirmaConjunto
        // applies the updates.
        oco->post();
        return true;
    } catch (const std::exception &) {
        // The failure may come halfway through the fields, with the row still open, so the
        // unfinished row is withdrawn. No message is shown here: the caller words its own.
        if (oco->state() != data::DataSetState::Browse)
            oco->cancel();
        return false;
    }
}

// Loads the codes of one series for both pages. On a failure m_serieCarregada keeps its old value,
// so a later request for the same series is not skipped as already loaded.
void TForm_OcorrenciaComNotaFiscalNovo::carregaCodigos(const QString &serie)
{
    shell::MostraProcessa(u8n("Aguarde! Pesquisando Ocorrências"));
    try {
        ClientDataSet_Ocorrencia->close();
        m_operacional->appServer().call(QStringLiteral("ConsultaOcorrencia"), {serie, QStringLiteral("0000000001")});
        ClientDataSet_Ocorrencia->open();
    } catch (const data::RemoteError &e) {
        // The waiting notice is taken down before the message, on the failing path as well as on
        // the normal one.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    m_serieCarregada = serie;
    // The set has just been opened again, so the filter of the page in front is applied anew.
    aplicaFiltroDosCodigos();
}

// Codes marked AMBOS appear on both pages, CTRC ones on the bill page and COLETA ones on the
// pickup page. Nothing is done while the set is closed.
void TForm_OcorrenciaComNotaFiscalNovo::aplicaFiltroDosCodigos()
{
    if (!ClientDataSet_Ocorrencia->active())
        return;
    ClientDataSet_Ocorrencia->setFilter(PageControl->currentIndex() == 0 ? QStringLiteral("Ambiente = 'AMBOS' OR Ambiente = 'CTRC'")
                                                                          : QStringLiteral("Ambiente = 'AMBOS' OR Ambiente = 'COLETA'"));
    ClientDataSet_Ocorrencia->setFiltered(true);
}

// Runs on each change of page: the code filter follows the page, and the bill search is dropped.
// LancarOcorrencia then finds its source set closed and does nothing until a new search.
void TForm_OcorrenciaComNotaFiscalNovo::MudaDePagina(int pagina)
{
    aplicaFiltroDosCodigos();
    fechaPesquisa();
    if (pagina == 0)
        (ComboBox_Modo->currentIndex() == 0 ? Edit_NotaFiscal : Edit_Conhecimento)->setFocus();
    else
        Edit_Coleta->setFocus();
}

// Forgets the bill search: its three sets and the key of the current delivery list. The pickup
// sets and both insert sets are left alone, so an occurrence not yet confirmed survives.
void TForm_OcorrenciaComNotaFiscalNovo::fechaPesquisa()
{
    for (data::ClientDataSet *ds : {ClientDataSet_ConsultaRE, ClientDataSet_Cnh, ClientDataSet_Nota})
        ds->close();
    // These values are written into the next posting, so they must not outlive the bill they
    // belong to.
    m_filialRE.clear();
    m_serieRE.clear();
    m_relacaoRE.clear();
    m_situacaoRE.clear();
    mostraLista();
}

// Brings the labels in line with the current list and starts the blinking, or stops it when there
// is no list.
void TForm_OcorrenciaComNotaFiscalNovo::mostraLista()
{
    Label_FilialRE->setText(m_filialRE);
    Label_SerieRE->setText(m_serieRE);
    Label_RelacaoDeEntrega->setText(m_relacaoRE);
    Label_SituacaoRE->setText(m_situacaoRE);
    // The timer may have been in its hidden phase; without this a stopped timer would leave the
    // number invisible.
    Label_RelacaoDeEntrega->show();
    if (m_relacaoRE.isEmpty())
        Timer_Pisca->stop();
    else
        Timer_Pisca->start(800);
}

// Locks or unlocks everything used to post on the bill page. Searches lock first and unlock as
// their last step, so each early return leaves posting locked.
void TForm_OcorrenciaComNotaFiscalNovo::liberaLancamento(bool sim)
{
    BitBtn_LancarOcorrencia->setEnabled(sim);
    Label_Data->setEnabled(sim);
    DateTimePicker_Data->setEnabled(sim);
    DBGrid_Ocorrencia->setEnabled(sim);
}

// Swaps the search controls and discards the former result, because a bill found in one mode is
// not the source that LancarOcorrencia reads in the other.
void TForm_OcorrenciaComNotaFiscalNovo::MudaDeModo()
{
    const bool conhecimento = ComboBox_Modo->currentIndex() == 1;
    Edit_NotaFiscal->setVisible(!conhecimento);
    Edit_FilialOrigem->setVisible(conhecimento);
    Edit_SerieConhecimento->setVisible(conhecimento);
    Edit_Conhecimento->setVisible(conhecimento);
    CheckBox_TodasNfs->hide();
    fechaPesquisa();
    liberaLancamento(false);
    // The branch and series are proposed once in the life of the screen. The flag is set before
    // the query, so later changes of mode don't overwrite what the user typed, and a failed query
    // is not repeated.
    if (conhecimento && !m_serieLida) {
        m_serieLida = true;
        const QString filial = shell::Config().Filial.trimmed();
        Edit_FilialOrigem->setText(filial);
        data::ClientDataSet serie;
        if (leGeral(serie, SerieDoFormulario,
                                {{QStringLiteral("P0"), filial}, {QStringLiteral("P1"), QStringLiteral("CTRC")}})
            && !serie.isEmpty())
            Edit_SerieConhecimento->setText(serie.fieldByName(QStringLiteral("Serie"))->asString().trimmed());
    }
    (conhecimento ? Edit_Conhecimento : Edit_NotaFiscal)->setFocus();
}

// Serves two searches through four arguments: invoice number, blank, "E" and branch, or the bill's
// branch, its control number, "C" and blank. True means that the query ran; an empty result is
// left to the caller.
bool TForm_OcorrenciaComNotaFiscalNovo::consultaNota(const QList<QVariant> &argumentos)
{
    try {
        ClientDataSet_Nota->close();
        m_operacional->appServer().call(QStringLiteral("ConsultaNota"), remote::Args(argumentos.cbegin(), argumentos.cend()));
        ClientDataSet_Nota->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

// The bill's lists of the session's branch (or all of them, `daFilial` false), the last one
// current; false, with the screen's text, when it awaits printing.
bool TForm_OcorrenciaComNotaFiscalNovo::abreListasDoConhecimento(const QString &filialLancamento, const QString &controle, bool daFilial,
                                                                  const char *textoAguardando)
{
    // Cleared before the call, so a failure does not leave the list of another bill as the current
    // one.
    m_filialRE.clear();
    m_serieRE.clear();
    m_relacaoRE.clear();
    m_situacaoRE.clear();
    try {
        ClientDataSet_ConsultaRE->close();
        m_operacional->appServer().call(QStringLiteral("ConsultaRE"), {filialLancamento, controle});
        ClientDataSet_ConsultaRE->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    const QString filial = shell::Config().Filial.trimmed();
    data::ClientDataSet *re = ClientDataSet_ConsultaRE;
    // Each matching row overwrites the one before, so the last one wins. In branch 01, rows 01/10,
    // 02/11 and 01/12 make list 12 current. With no match the key stays empty and the method still
    // returns true, so a bill without a list is not refused here.
    for (re->first(); !re->eof(); re->next()) {
        if (daFilial && campo(re, "Filial") != filial)
            continue;
        m_filialRE = campo(re, "Filial");
        m_serieRE = campo(re, "Serie");
        m_relacaoRE = campo(re, "RelacaoDeEntrega");
        m_situacaoRE = campo(re, "Situacao");
    }
    mostraLista();
    // Only the list that ended up current is judged; an earlier one awaiting printing does not
    // refuse the posting.
    if (m_situacaoRE == QLatin1String("AGUARDANDO IMPRESSAO")) {
        ui::showMessage(u8n(textoAguardando));
        return false;
    }
    return true;
}

// Goes from an invoice number to a bill ready for posting: find the invoice, let the user choose
// when there are several, check the delivery list and the delivery date, then load the client's
// codes.
void TForm_OcorrenciaComNotaFiscalNovo::SaiDaNotaFiscal()
{
    const QString nota = Edit_NotaFiscal->text().trimmed();
    if (nota.isEmpty())
        return;
    // Locked before the first query; the unlocking stands after the last check.
    liberaLancamento(false);
    DBGrid_Historico->hide();
    CheckBox_TodasNfs->hide();
    fechaPesquisa();
    if (!consultaNota({nota, QString(), QStringLiteral("E"), shell::Config().Filial.trimmed()}))
        return;
    if (ClientDataSet_Nota->isEmpty()) {
        ui::showMessage(u8n("Nota Fiscal não Cadastrada"));
        Edit_NotaFiscal->setFocus();
        return;
    }
    // More than one row means that the number alone does not settle the bill, so the user picks
    // one.
    if (ClientDataSet_Nota->recordCount() > 1) {
        // numero goes in as the invoice number and comes back as the control number of the chosen
        // bill, with filialLancamento filled beside it. Empty means that nothing was chosen.
        QString numero = nota, filialLancamento;
        // When this callback is set it takes the place of the search window, with the same in-out
        // arguments.
        if (pesquisaConhecimentoPelaNota)
            pesquisaConhecimentoPelaNota(numero, filialLancamento);
        else
            invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("BO"), filialLancamento);
        if (numero.isEmpty()) {
            ClientDataSet_Nota->close();
            Edit_NotaFiscal->setFocus();
            return;
        }
        // Searches again by the bill, so the set now holds that bill's invoices instead of the
        // ones that merely share the number.
        if (!consultaNota({filialLancamento, numero, QStringLiteral("C"), QString()}))
            return;
    }
    const QString filialLancamento = campo(ClientDataSet_Nota, "FilialLancamento"), controle = campo(ClientDataSet_Nota, "Controle");
    if (!abreListasDoConhecimento(filialLancamento, controle, true,
                                  "Impossível Lançar Ocorrencia...\rRelação de Entrega está (AGUARDANDO IMPRESSAO)"))
        return;
    data::ClientDataSet entrega;
    if (!leGeral(entrega, EntregaDoConhecimento,
                             {{QStringLiteral("filiallancamento"), filialLancamento}, {QStringLiteral("controle"), controle}}))
        return;
    // A bill with a delivery date takes no more occurrences from here. A missing row and a null
    // date both count as not delivered.
    if (!entrega.isEmpty() && !entrega.field(0)->isNull()) {
        ui::showMessage(u8n("Impossível Lançar Ocorrencia...\rEsta nota fiscal já foi entregue em ")
                        + text::dateToStr(entrega.field(0)->asDateTime().date()) + u'!');
        return;
    }
    liberaLancamento(true);
    DateTimePicker_Data->setFocus();
    // Comes after the unlocking: a failure to load the client's codes is reported but does not
    // lock posting again.
    recarregaSerieDoCliente();
}

// Chooses the series of codes for the invoice's client. Without a series of its own the client
// gets "001"; otherwise the first three characters are used.
void TForm_OcorrenciaComNotaFiscalNovo::recarregaSerieDoCliente()
{
    data::ClientDataSet serie;
    if (!leGeral(serie, SerieDoCliente, {{QStringLiteral("P0"), campo(ClientDataSet_Nota, "Cnpj")}}))
        return;
    const QString achada = serie.isEmpty() ? QString() : serie.fieldByName(QStringLiteral("SerieDaOcorrencia"))->asString().trimmed();
    const QString desejada = achada.isEmpty() ? QStringLiteral("001") : achada.left(3);
    // Codes already on screen are not fetched again: "001" wanted and "001" loaded makes no call,
    // while "002" loaded brings a new one.
    if (m_serieCarregada != desejada)
        carregaCodigos(desejada);
}

// The search by bill number: the bill first, then its invoices, then its delivery lists. The same
// steps lock and unlock posting as in the invoice search.
void TForm_OcorrenciaComNotaFiscalNovo::SaiDoConhecimento()
{
    QString numero = Edit_Conhecimento->text().trimmed();
    if (numero.isEmpty())
        return;
    try {
        // Adding 0 keeps the value; the call is used for the eight-digit form with leading zeros,
        // "1234" becoming "00001234", and for its refusal of text that is not a number.
        numero = shell::IncrementaComZeros(numero, 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return;   // a number that is not numeric stops the search without a message
    }
    Edit_Conhecimento->setText(numero);
    liberaLancamento(false);
    DBGrid_Historico->hide();
    CheckBox_TodasNfs->hide();
    fechaPesquisa();
    // fechaPesquisa has just closed this set, so the open below fetches the new bill without a
    // close of its own.
    try {
        m_operacional->appServer().call(QStringLiteral("ConsultaCnh"),
                                        {Edit_FilialOrigem->text().trimmed(), Edit_SerieConhecimento->text().trimmed(), numero});
        ClientDataSet_Cnh->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_Cnh->isEmpty()) {
        ui::showMessage(u8n("Conhecimento não Cadastrado"));
        Edit_Conhecimento->setFocus();
        return;
    }
    // From here on the bill goes by its launching branch and control number, not by the branch,
    // series and number typed.
    const QString filialLancamento = campo(ClientDataSet_Cnh, "FilialLancamento"), controle = campo(ClientDataSet_Cnh, "Controle");
    if (!consultaNota({filialLancamento, controle, QStringLiteral("C"), QString()}))
        return;
    // The choice between one invoice and all of them has a meaning only when the bill has several.
    CheckBox_TodasNfs->setVisible(ClientDataSet_Nota->recordCount() > 1);
    // restricted to the session's branch, as in invoice mode (the server posts through those only)
    if (!abreListasDoConhecimento(filialLancamento, controle, true,
                                  "Impossível Lançar Ocorrencia...\rRelação de Entrega esta (AGUARDANDO IMPRESSAO)"))
        return;
    liberaLancamento(true);
    DateTimePicker_Data->setFocus();
}

// Records the selected code against the bill found: refuse a repetition on the same list, ask the
// user, then add the row locally. Nothing is sent yet.
void TForm_OcorrenciaComNotaFiscalNovo::LancarOcorrencia()
{
    const bool porConhecimento = ComboBox_Modo->currentIndex() == 1;
    // The bill's key is read from the set that the current mode has filled.
    data::ClientDataSet *origem = porConhecimento ? ClientDataSet_Cnh : ClientDataSet_Nota;
    // Covers a call without a search result or without a code to record; it ends without a
    // message.
    if (!origem->active() || origem->isEmpty() || !ClientDataSet_Ocorrencia->active() || ClientDataSet_Ocorrencia->isEmpty())
        return;
    const QString filialLancamento = campo(origem, "FilialLancamento"), controle = campo(origem, "Controle");
    data::ClientDataSet geral;
    // The test concerns one delivery list: the same bill on another list may take a new
    // occurrence.
    if (!leGeral(geral, OcorrenciaNaLista,
                             {{QStringLiteral("P0"), filialLancamento}, {QStringLiteral("P1"), controle},
                              {QStringLiteral("P2"), m_filialRE}, {QStringLiteral("P3"), m_serieRE}, {QStringLiteral("P4"), m_relacaoRE}}))
        return;
    if (!geral.isEmpty()) {
        // The second query only supplies the description, date and situation for the refusal
        // message.
        data::ClientDataSet ultima;
        if (!leGeral(ultima, UltimaOcorrencia,
                                 {{QStringLiteral("P0"), filialLancamento}, {QStringLiteral("P1"), controle}}))
            return;
        ui::showMessage(u8n("Já Existe uma a Ocorrência ") + campo(&ultima, "Descricao") + u8n(" Cadastrada para esta ") + u'\r'
                        + u8n("Nota Fiscal nº ") + Edit_NotaFiscal->text().trimmed() + QStringLiteral(" com a RE ") + m_filialRE + u'-'
                        + m_relacaoRE + u'\r' + QStringLiteral("em ")
                        + text::dateTimeToStr(campoDe(&ultima, "DataDaOcorrencia")->asDateTime()) + u8n(" com a Seguinte Situação ")
                        + campo(&ultima, "SituacaoDaOcorrencia"));
        Edit_NotaFiscal->setFocus();
        return;
    }
    const QString descricao = campo(ClientDataSet_Ocorrencia, "Descricao");
    // Answering no leaves the search and the unlocked controls as they are, so another code can be
    // chosen straight away.
    if (!ui::askYesNo(u8n("Inclui a Ocorrência (") + descricao + u')' + u'\r' + QStringLiteral("em ")
                      + text::dateToStr(DateTimePicker_Data->date()) + QStringLiteral(" para esta Nota Fiscal ")
                      + campo(ClientDataSet_Nota, "NotaFiscal") + u'?'))
        return;
    // the key is the server's: the branch stamped, the number from its counter
    const QString todas = ClientDataSet_Nota->recordCount() > 1 && CheckBox_TodasNfs->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO");
    // The row carries the delivery list, the invoice selected in the grid and the mark for all
    // invoices, which is "SIM" only when the bill has more than one and the box is ticked.
    if (!acrescentaOcorrencia(ClientDataSet_CnhOcoNova, filialLancamento, controle, DateTimePicker_Data->date(),
                              {{"FilialRE", m_filialRE}, {"SerieRE", m_serieRE}, {"RelacaoDeEntregaRE", m_relacaoRE},
                               {"TodasNfs", todas}, {"Nfs", campo(ClientDataSet_Nota, "NotaFiscal")}})) {
        // The bill has to be searched again after a failure, since posting is locked here.
        DBGrid_Historico->hide();
        liberaLancamento(false);
        ui::showMessage(u8n("Houve um Erro na Atualização da Ocorrencia! Ocorrencia não gerada"));
        return;
    }
    // The new row is still local, so the bulletin can't be printed until Confirmar has sent it.
    m_postado = false;
    ToolButton_Imprimir->setEnabled(false);
    // the occurrence goes with its lines on "Confirmar": the server checks it once, whole
    DBGrid_Historico->show();
    DBGrid_Historico->setFocus();
    // Keeps the button from adding a second occurrence for the same search. It disables the code
    // grid as well, so the grid has to be enabled after this call and not before.
    liberaLancamento(false);
    DBGrid_Ocorrencia->setEnabled(true);
}

// The insert set of the page in front; the toolbar actions go through it and so serve both pages.
data::ClientDataSet *TForm_OcorrenciaComNotaFiscalNovo::conjuntoDaPagina() const
{
    return PageControl->currentIndex() == 0 ? ClientDataSet_CnhOcoNova : ClientDataSet_ColOco;
}

// The history lines of the occurrence on the page in front, or null when its insert set could not
// be opened. Callers also have to test whether the nested set is active.
data::ClientDataSet *TForm_OcorrenciaComNotaFiscalNovo::historicoDaPagina() const
{
    data::ClientDataSet *ds = conjuntoDaPagina();
    if (!ds->active())
        return nullptr;
    return campoDe(ds, PageControl->currentIndex() == 0 ? NestedHistoricoDoConhecimento : NestedHistoricoDaColeta)->nestedDataSet();
}

// Adds a blank line to the history. Without an occurrence in the insert set there is nothing for
// the line to belong to, and the call does nothing.
void TForm_OcorrenciaComNotaFiscalNovo::NovaLinha()
{
    data::ClientDataSet *ds = conjuntoDaPagina(), *h = historicoDaPagina();
    if (!h || ds->isEmpty())
        return;
    // The nested set may still be closed when the first line is added.
    if (!h->active())
        h->open();
    h->append();
    // the occurrence's key and the line's number are the server's
    campoDe(h, "Filial")->setValue(campo(ds, "Filial"));
    // The same number as the occurrence holds: "0" as long as acrescentaOcorrencia's placeholder
    // stands.
    campoDe(h, "Lancamento")->setValue(campo(ds, "Lancamento"));
    campoDe(h, "Linha")->setValue(QStringLiteral("0"));
    (PageControl->currentIndex() == 0 ? DBGrid_Historico : DBGrid_HistoricoColeta)->setFocus();
}

// Removes the current history line after a question. As long as m_postado is false the removal
// stays local and goes with the next Confirmar.
void TForm_OcorrenciaComNotaFiscalNovo::DeletaLinha()
{
    data::ClientDataSet *h = historicoDaPagina();
    if (!h || !h->active() || h->isEmpty()) {
        ui::showMessage(u8n("Não há Linha de Histórico de Ocorrência para ser Excluida"));
        return;
    }
    if (!ui::askYesNo(u8n("Confirma a exclusão desta Linha de Histórico de Ocorrência?")))
        return;
    try {
        // The removal is local; the test that follows decides whether it is also sent at once.
        // Both a rejected update and an exception end in the same message.
        h->remove();
        // a line of an occurrence already sent goes at once
        if (m_postado && conjuntoDaPagina()->applyUpdates(0) > 0)
            ui::showMessage(u8n("Houve um erro ao tentar excluir a Linha do Histórico da Ocorrência!"));
    } catch (const std::exception &) {
        ui::showMessage(u8n("Houve um erro ao tentar excluir a Linha do Histórico da Ocorrência!"));
    }
}

// Sends an insert set with its history lines. True means sent or nothing to send; false means the
// set is closed, the server rejected something or the call failed.
bool TForm_OcorrenciaComNotaFiscalNovo::confirmaConjunto(data::ClientDataSet *ds)
{
    if (!ds->active())
        return false;
    if (data::ClientDataSet *h = historicoDaPagina(); h && h->active()) {
        // A line still being typed is posted first, otherwise its text would not take part in the
        // check for blank lines.
        if (h->state() != data::DataSetState::Browse)
            h->post();
        // a line left blank is no history
        for (h->first(); !h->eof();) {
            if (campo(h, "Historico").isEmpty() && h->recordCount() > 0) {
                // After a removal the cursor already stands on the following line, so next is
                // skipped. With lines A, blank, C it lands on C; a next here would pass C
                // unchecked.
                h->remove();
                continue;
            }
            h->next();
        }
    }
    // The occurrence itself is posted after its lines, so the change count below takes in both.
    if (ds->state() != data::DataSetState::Browse)
        ds->post();
    // Confirming twice, or with nothing typed, counts as success and makes no call to the server.
    if (ds->changeCount() == 0)
        return true;
    try {
        // No error is tolerated, and the result is the number of rows rejected, so only 0 is
        // success. A rejection gives false without a message from here.
        return ds->applyUpdates(0) == 0;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Sends the page's occurrence. A failure changes no state, so the user can correct the lines and
// confirm again.
void TForm_OcorrenciaComNotaFiscalNovo::Confirmar()
{
    if (!confirmaConjunto(conjuntoDaPagina()))
        return;
    // Printing and its flag concern the bill page; the pickup page has no bulletin.
    if (PageControl->currentIndex() == 0) {
        // Confirming an empty set also succeeds, so the flag comes from the presence of a row and
        // not from the result alone.
        m_postado = !ClientDataSet_CnhOcoNova->isEmpty();
        ToolButton_Imprimir->setEnabled(m_postado);
    }
}

// Undoes whatever has not been sent on the page in front. A sent occurrence stays and only its
// later line changes are lost.
void TForm_OcorrenciaComNotaFiscalNovo::Cancelar()
{
    data::ClientDataSet *ds = conjuntoDaPagina();
    if (!ds->active())
        return;
    // A row still open for editing is left first; cancelUpdates then drops the changes already
    // posted locally.
    if (ds->state() != data::DataSetState::Browse)
        ds->cancel();
    ds->cancelUpdates();
    if (PageControl->currentIndex() == 0) {
        // A row that is still there after the undo had already been sent, so its emptiness tells
        // whether to show the history and allow printing.
        DBGrid_Historico->setVisible(!ds->isEmpty());
        m_postado = !ds->isEmpty();
        ToolButton_Imprimir->setEnabled(m_postado);
    } else {
        GroupBox_Historico->setVisible(!ds->isEmpty());
    }
}

// Prints the bulletin of the occurrence just recorded on the bill page; an older one is reprinted
// elsewhere, as the message explains.
void TForm_OcorrenciaComNotaFiscalNovo::Imprimir()
{
    data::ClientDataSet *oco = ClientDataSet_CnhOcoNova;
    // Pending changes also refuse the printing, since the lines on screen would then differ from
    // those recorded.
    if (!m_postado || !oco->active() || oco->isEmpty() || oco->changeCount() > 0) {
        ui::showMessage(u8n("Você Precisa Selecionar uma Nota Fiscal e Cadastrar uma Ocorrência \rpara depois Imprimi-la, caso a "
                            "Ocorrência já esteja Cadastrada, você\rdeve Consultar a Nota Fiscal/Conhecimento e Imprimir a Ocorrência "
                            "Desejada.\rPara isso é preciso ir no Menu Conhecimento - Consulta Conhecimento/NotaFiscal - \rOcorrência, "
                            "em seguida, escolha a Ocorrência e Click em Re-Imprimir B.O (F4)"));
        return;
    }
    // Branch and number are all that is passed on, so the occurrence must have been recorded
    // before it can be printed.
    const QString filial = campo(oco, "Filial"), lancamento = campo(oco, "Lancamento");
    // When this callback is set it replaces the printing routine and receives the same key.
    if (imprimeOcorrencia)
        imprimeOcorrencia(filial, lancamento);
    else
        ImprimeOcorrencia(filial, lancamento, this, m_licenca);
}

// Brings the number to eight digits and moves on to the search button. False means that the text
// is not a number, in which case the focus goes back; an empty field is accepted. The signal
// connection ignores the result.
bool TForm_OcorrenciaComNotaFiscalNovo::SaiDaColeta()
{
    const QString numero = Edit_Coleta->text().trimmed();
    if (numero.isEmpty())
        return true;
    try {
        Edit_Coleta->setText(shell::IncrementaComZeros(numero, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8n("Digite somente Números para Coelta!"));
        Edit_Coleta->setFocus();
        return false;
    }
    BitBtn_PesquisarColeta->setFocus();
    return true;
}

// Finds the pickup by branch, series and number, then its delivery lists. An invalid or unknown
// number ends with a message and leaves the list grid empty.
void TForm_OcorrenciaComNotaFiscalNovo::PesquisarColeta()
{
    // The history and the lists belong to the former pickup, so both go before the new search,
    // whatever its outcome.
    GroupBox_Historico->hide();
    ClientDataSet_ConsultaREColeta->close();
    if (!shell::AbreConsulta(*ClientDataSet_Coleta, QString::fromUtf8(SelecaoDaColeta),
                             {{QStringLiteral("P0"), Edit_FilialColeta->text().trimmed()},
                              {QStringLiteral("P1"), Edit_SerieColeta->text().trimmed()},
                              {QStringLiteral("P2"), Edit_Coleta->text().trimmed()}}))
        return;
    if (ClientDataSet_Coleta->isEmpty()) {
        ui::showMessage(u8n("Coleta não Encontrada!"));
        Edit_Coleta->setFocus();
        return;
    }
    try {
        // The lists are asked for by the internal key of the pickup found, not by the number
        // typed.
        m_operacional->appServer().call(QStringLiteral("ConsultaREColeta"),
                                        {campo(ClientDataSet_Coleta, "FilialLancamento"), campo(ClientDataSet_Coleta, "Controle")});
        ClientDataSet_ConsultaREColeta->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    DBGrid_OcorrenciaColeta->setFocus();
}

// Records the selected code against the pickup. Its situation, its order date and any unsolved
// occurrence are checked in that order, then the user is asked, and the row is sent at once
// without waiting for Confirmar.
void TForm_OcorrenciaComNotaFiscalNovo::LancarOcorrenciaColeta()
{
    data::ClientDataSet *col = ClientDataSet_Coleta;
    if (!col->active() || col->isEmpty() || !ClientDataSet_Ocorrencia->active() || ClientDataSet_Ocorrencia->isEmpty())
        return;
    const QString situacao = campo(col, "SituacaoDaColeta");
    // Only a pickup still waiting to be collected takes an occurrence here; the message names the
    // situation that prevents it.
    if (situacao != QLatin1String("AGUARDANDO COLETAR")) {
        ui::showMessage(u8n("Impossível Efetuar o Lançamento...\rA Situação Atual da Coleta é ") + situacao);
        return;
    }
    // Only the days are compared. An order of 10/05 accepts an occurrence on 10/05 and refuses one
    // on 09/05; an order without a valid date skips the test.
    const QDate pedido = campoDe(col, "Pedido")->asDateTime().date();
    if (pedido.isValid() && pedido > DateTimePicker_DataColeta->date()) {
        ui::showMessage(u8n("Data de Ocorrência Menor que a Data de Pedido da Coleta!"));
        return;
    }
    const QString filialLancamento = campo(col, "FilialLancamento"), controle = campo(col, "Controle");
    data::ClientDataSet aberta;
    if (!leGeral(aberta, OcorrenciaAbertaDaColeta,
                             {{QStringLiteral("P0"), filialLancamento}, {QStringLiteral("P1"), controle}, {QStringLiteral("P2"), QStringLiteral("NAO")}}))
        return;
    // One unsolved occurrence is enough to refuse another, whatever its code.
    if (!aberta.isEmpty()) {
        ui::showMessage(u8n("Já Existe uma a Ocorrência ") + campo(&aberta, "Descricao") + u8n(" Cadastrada para a ") + u'\r'
                        + u8n("Coleta nº ") + Edit_Coleta->text().trimmed() + QStringLiteral(" em ")
                        + text::dateTimeToStr(campoDe(&aberta, "DataDaOcorrencia")->asDateTime()) + u8n(" com a Seguinte Situação ")
                        + campo(&aberta, "SituacaoDaOcorrencia"));
        Edit_Coleta->setFocus();
        return;
    }
    if (!ui::askYesNo(u8n("Inclui a Ocorrência (") + campo(ClientDataSet_Ocorrencia, "Descricao") + u')' + u'\r' + QStringLiteral("em ")
                      + text::dateToStr(DateTimePicker_DataColeta->date()) + QStringLiteral(" para esta Coleta ") + campo(col, "Coleta")
                      + u'?'))
        return;
    data::ClientDataSet *oco = ClientDataSet_ColOco;
    // The pickup's table takes the user who records it in place of the list and invoice fields of
    // a bill.
    if (!acrescentaOcorrencia(oco, filialLancamento, controle, DateTimePicker_DataColeta->date(),
                              {{"Usuario", shell::Config().Login.trimmed()}})) {
        GroupBox_Historico->hide();
        ui::showMessage(u8n("Houve um Erro na Atualização da Ocorrencia! Ocorrencia não Gerada"));
        return;
    }
    // the server takes the pickup off every list in the posting's own transaction
    if (!confirmaConjunto(oco))
        return;
    // The lists on screen were read before the posting and no longer hold, so they are closed
    // instead of being shown out of date.
    ClientDataSet_ConsultaREColeta->close();
    // The lines are typed after the occurrence has been sent; Confirmar sends them in a second
    // step.
    GroupBox_Historico->show();
}

// The function keys act wherever the focus is on the screen: the grids keep them otherwise.
bool TForm_OcorrenciaComNotaFiscalNovo::eventFilter(QObject *alvo, QEvent *e)
{
    // Most events of the application pass through here, so anything but a key press leaves at
    // once.
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(alvo, e);
    auto *w = qobject_cast<QWidget *>(alvo);
    // Keys of other windows, such as a message box over the screen, are left to them. The screen
    // is not its own ancestor, so a key delivered to the screen itself passes too.
    if (!w || !isAncestorOf(w) || w->window() != window())
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // The keypad flag is ignored; with Shift, Ctrl or Alt held the key goes on to the focused
    // widget.
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Returning true consumes the key, so the focused grid or edit never sees it; other keys
    // continue on their way.
    switch (k->key()) {
    case Qt::Key_F1: ToolButton_Ajuda->click(); return true;
    case Qt::Key_F5: NovaLinha(); return true;
    case Qt::Key_F6: Confirmar(); return true;
    case Qt::Key_F7: Cancelar(); return true;
    case Qt::Key_F8: DeletaLinha(); return true;
    default: return false;
    }
}

// Escape closes the screen and capturaPelaTecla gets the other keys. What neither uses goes to the
// base class, which decides for itself whether to accept the event, hence the return before
// accept.
void TForm_OcorrenciaComNotaFiscalNovo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else if (!capturaPelaTecla(this, e)) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

void TForm_OcorrenciaComNotaFiscalNovo::closeEvent(QCloseEvent *e)
{
    // the bulletin's data window goes with the screen
    if (QObject *janela = findChild<QObject *>(QStringLiteral("Form_ImpressaoOcorrencia")))
        delete janela;
    // The object is deleted after closing, so the blinking ends here instead of running on until
    // then.
    Timer_Pisca->stop();
    QWidget::closeEvent(e);
}

} // namespace cv::delivery
