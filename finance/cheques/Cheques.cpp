/*
 * Builds a four-page cheque screen around three client datasets: the accounts, the list of cheques
 * found, and one loaded cheque with its payments and history. The search goes from the widgets
 * into a plain filter struct, from there into SQL text with parameters, and the rows read fill the
 * list. The list's current row decides which cheque AbreCheque loads, and the maintenance, history
 * and image pages work on that loaded cheque. Saving runs through Confirmar, which the operations
 * object also calls back. A cheque must therefore be loaded before an action, a reprint or an
 * image change can apply to it.
 */
#include "finance/cheques/Cheques.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cheques/ConsultasDosCheques.h"
#include "finance/payables/CompensacaoDeCheques.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::finance::cheques {

using contas::comum::nomeado;
using contas::comum::protegido;
using contas::comum::textoDoCampo;
using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Literals with accents must pass through here: "Ã" is two bytes in UTF-8, and QLatin1String would
// turn it into two wrong characters, so a comparison with "NÃO COMPENSADOS" would fail.
QString u8e(const char *s) { return QString::fromUtf8(s); }
// Starts on today's date, so a period ticked without touching the dates covers just today.
QDateEdit *dataDaEmissao(QWidget *pai, const char *nome)
{
    auto *d = nomeado(new cv::ui::DateEdit(pai), nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}
// A caption over its box, in a row.
template <class W> W *rotulado(QHBoxLayout *l, QWidget *pai, const char *rotulo, W *w)
{
    auto *caixa = new QWidget(pai);
    auto *v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(u8e(rotulo), caixa));
    // The callers pass widgets created without a parent; from here the caption's box owns them and
    // deletes them with the page.
    w->setParent(caixa);
    v->addWidget(w);
    l->addWidget(caixa);
    return w;
}
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const char *titulo)
{
    auto *b = nomeado(new QToolButton(barra), nome);
    b->setText(u8e(titulo));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

// Joins fixed SQL pieces and collects the matching parameters. Optional pieces bring their own
// parameter along, while the five at the end are set for each search. User input goes into the
// parameters, not into the text, so a new condition should add its piece and its parameter in the
// same branch.
PesquisaMontada montaPesquisaDaEmissao(const FiltroDaEmissao &f)
{
    PesquisaMontada p;
    QString &s = p.sql;
    s = QLatin1String(sql::ChequesDaCompensacao);
    // This local hides the name situacao for plain use, yet in front of :: the compiler skips
    // variables, so situacao::NaoCompensados on the next line still resolves.
    const QString situacao = f.situacao.trimmed();
    const bool naoCompensados = situacao == u8e(situacao::NaoCompensados);
    // A blank state counts as "TODAS", so a filter with an empty situacao does not restrict by
    // state.
    const bool todas = situacao == QLatin1String("TODAS") || situacao.isEmpty();
    // Level "1" adds the user condition with the login as its value; other levels get no such
    // condition.
    if (f.nivel.trimmed() == QLatin1String("1")) {
        s += QLatin1String(sql::EmissaoUsuario);
        p.parametros.append({QStringLiteral("Usuario"), f.login.trimmed()});
    }
    // "NÃO COMPENSADOS" is a choice of the screen with conditions of its own, so it sends no
    // SituacaoEscolhida. It adds two pieces, one here and one after the branch text.
    if (naoCompensados)
        s += QLatin1String(sql::EmissaoNaoCompensados);
    else if (!todas) {
        s += QLatin1String(sql::EmissaoSituacao);
        p.parametros.append({QStringLiteral("SituacaoEscolhida"), situacao});
    }
    // The combo's items are the branch code, a space and the short name, so the first two
    // characters are the parameter: "01 ABC" gives "01". A blank branch adds no condition, the
    // same as "TODAS FILIAIS".
    if (!f.filial.trimmed().isEmpty() && f.filial.trimmed() != QLatin1String("TODAS FILIAIS")) {
        s += QLatin1String(sql::ChequesDaCompensacaoFilial);
        p.parametros.append({QStringLiteral("Filial"), f.filial.left(2)});
    }
    if (naoCompensados)
        s += QLatin1String(sql::EmissaoSemCompensacao);
    // The closing piece comes after every optional condition; a new condition has to be appended
    // above this line.
    s += QLatin1String(sql::ChequesDaCompensacaoOrdem);
    // A blank number is sent as "%", the LIKE wildcard, so the parameter has a value even when the
    // user typed nothing.
    p.parametros.append({QStringLiteral("Cheque"), f.numero.trimmed().isEmpty() ? QStringLiteral("%") : f.numero.trimmed()});
    p.parametros.append({QStringLiteral("ContaBancaria"), f.conta.trimmed()});
    // unticked: from the zero date up to the end of today
    p.parametros.append({QStringLiteral("DataInicial"), QDateTime(f.periodo ? f.inicial : QDate(1899, 12, 30), QTime(0, 0))});
    // The end runs to the last millisecond of the day, so cheques stamped later than midnight
    // still count. With the period ticked from 01/03 to 05/03 the bounds are 01/03 00:00:00.000
    // and 05/03 23:59:59.999.
    p.parametros.append({QStringLiteral("DataFinal"), QDateTime(f.periodo ? f.final_ : f.hoje, QTime(23, 59, 59, 999))});
    // Sent for each choice, beside the optional SituacaoEscolhida. "COMPENSADO" travels in both
    // parameters; "TODAS" and "NÃO COMPENSADOS" send "%" here and no SituacaoEscolhida.
    p.parametros.append({QStringLiteral("Situacao"), todas || naoCompensados ? QStringLiteral("%") : situacao});
    return p;
}

TForm_Cheques::TForm_Cheques(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(contas::comum::ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_Cheques"));
    setWindowTitle(QStringLiteral("Cheques"));
    // Closing the window deletes it, so the form has to be created with new, and a pointer kept by
    // the caller is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Contas = data::conjuntoNomeado(this, "ClientDataSet_Contas", m_faturamento, "DataSetProvider_Geral", sql::ContasDaCompensacao);
    // Has no connection or provider of its own: Pesquisar and Localizar read through a temporary
    // dataset and hand the rows over with carregaPesquisa.
    ClientDataSet_Pesquisa = data::conjuntoNomeado(this, "ClientDataSet_Pesquisa", nullptr, nullptr);
    ClientDataSet_Cheque = data::conjuntoNomeado(this, "ClientDataSet_Cheque", m_faturamento, sql::ProviderCheque);
    // The text stays fixed for the life of the form; AbreCheque changes just the "Cheque"
    // parameter and reopens.
    ClientDataSet_Cheque->setCommandText(QLatin1String(sql::Cheque) + QLatin1String(sql::PorIdCheque));
    // Set as a hook because the cheque is closed and reopened for each row shown, and the format
    // has to be in place after each open. The field is looked up with findField, so a result
    // without Valor is skipped.
    ClientDataSet_Cheque->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *v = ds.findField(QStringLiteral("Valor")))
            v->setDisplayFormat(QStringLiteral("#,##0.00"));
    };
    // The payments and the history are detail sets of the loaded cheque, so reopening the cheque
    // is what changes the rows in both grids.
    ClientDataSet *pagamentos = data::conjuntoAninhado(ClientDataSet_Cheque, "ClientDataSet_ChequeConta", "SQLDataSet_ChequeConta");
    ClientDataSet *historico = data::conjuntoAninhado(ClientDataSet_Cheque, "ClientDataSet_ChequeObservacao", "SQLDataSet_ChequeObservacao");
    m_operacoes = std::make_unique<OperacoesDoCheque>(ClientDataSet_Cheque, m_faturamento, true);
    // Lets the operations object save through the same Confirmar as the toolbar and F6, so there
    // is one place that posts and applies the cheque. The callback holds this; the form owns the
    // object that stores it.
    m_operacoes->grava = [this] { return Confirmar(); };
    m_impressao = std::make_unique<ImpressaoDeCheque>(m_faturamento);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = nomeado(new QToolBar(this), "ToolBar_Cheques");
    ToolButton_Imprimir = botaoDaBarra(barra, "ToolButton_Imprimir", "Imprimir Cheque(s)");
    ToolButton_Anterior = botaoDaBarra(barra, "ToolButton_Anterior", "F9");
    ToolButton_Proximo = botaoDaBarra(barra, "ToolButton_Proximo", "F10");
    ToolButton_Confirmar = botaoDaBarra(barra, "ToolButton_Confirmar", "C&onfirmar F6");
    ToolButton_Cancelar = botaoDaBarra(barra, "ToolButton_Cancelar", "&Cancelar F7 ");
    ToolButton_Fechar = botaoDaBarra(barra, "ToolButton_Fechar", "&Fechar");
    raiz->addWidget(barra);
    // Handlers refer to the pages by position: 0 Consulta, 1 Manutenção, 2 Histórico, 3 Imagem.
    // Adding or moving a tab means adjusting Move, Imprimir and the currentChanged handler.
    PageControl = nomeado(new QTabWidget(this), "PageControl");
    raiz->addWidget(PageControl, 1);

    // --- "Consulta" ---------------------------------------------------------------------------
    auto *consulta = nomeado(new QWidget(PageControl), "TabSheet_Consulta");
    auto *cv_ = new QVBoxLayout(consulta);
    auto *contas = new QHBoxLayout;
    Button_ContaAnterior = nomeado(new QPushButton(QStringLiteral("<"), consulta), "Button_ContaAnterior");
    Button_ContaProxima = nomeado(new QPushButton(QStringLiteral(">"), consulta), "Button_ContaProxima");
    contas->addWidget(Button_ContaAnterior);
    contas->addWidget(Button_ContaProxima);
    Edit_Banco = rotulado(contas, consulta, "Banco", nomeado(new QLineEdit, "Edit_Banco"));
    Edit_Banco->setMinimumWidth(260);
    Edit_Agencia = rotulado(contas, consulta, "Ag", nomeado(new QLineEdit, "Edit_Agencia"));
    Edit_ContaCorrente = rotulado(contas, consulta, "C/C", nomeado(new QLineEdit, "Edit_ContaCorrente"));
    // Read-only because they mirror the current row of the accounts; the user changes account with
    // the "<" and ">" buttons.
    for (QLineEdit *e : {Edit_Banco, Edit_Agencia, Edit_ContaCorrente})
        e->setReadOnly(true);
    contas->addStretch(1);
    cv_->addLayout(contas);
    auto *filtros = new QHBoxLayout;
    Edit_NumeroCheque = rotulado(filtros, consulta, "N.º do Cheque", nomeado(new QLineEdit, "Edit_NumeroCheque"));
    Button_Localizar = nomeado(new QPushButton(QStringLiteral("Localizar"), consulta), "Button_Localizar");
    filtros->addWidget(Button_Localizar);
    Edit_Localizar = nomeado(new QLineEdit(consulta), "Edit_Localizar");
    Edit_Localizar->setMaximumWidth(80);
    filtros->addWidget(Edit_Localizar);
    CheckBox_Periodo = nomeado(new QCheckBox(u8e("Período"), consulta), "CheckBox_Periodo");
    filtros->addWidget(CheckBox_Periodo);
    DateEdit_Inicial = dataDaEmissao(consulta, "DateEdit_Inicial");
    DateEdit_Final = dataDaEmissao(consulta, "DateEdit_Final");
    filtros->addWidget(DateEdit_Inicial);
    filtros->addWidget(DateEdit_Final);
    ComboBox_Situacao = rotulado(filtros, consulta, "Situação", nomeado(new QComboBox, "ComboBox_Situacao"));
    // These texts are also the filter values: the chosen one goes unchanged to
    // montaPesquisaDaEmissao, which compares it with "TODAS" and the not-compensated text and
    // sends the others as a parameter. Rewording an item changes the search. "TODAS" is first and
    // so becomes the initial choice.
    for (const char *s : {"TODAS", "CHEQUE IMPRESSO", "AGUARDANDO IMPRESSAO", "COMPENSADO", "NÃO COMPENSADOS", "DEVOLVIDO 1ª VEZ",
                          "DEVOLVIDO 2ª VEZ", "SUSTADO", "TROCADO"})
        ComboBox_Situacao->addItem(u8e(s));
    ComboBox_Filial = rotulado(filtros, consulta, "Filial", nomeado(new QComboBox, "ComboBox_Filial"));
    ComboBox_Filial->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Button_Pesquisar = nomeado(new QPushButton(QStringLiteral("&Pesquisar"), consulta), "Button_Pesquisar");
    filtros->addWidget(Button_Pesquisar);
    filtros->addStretch(1);
    cv_->addLayout(filtros);
    CheckBox_SelecionarTodos = nomeado(new QCheckBox(QStringLiteral("Selecionar Todos"), consulta), "CheckBox_SelecionarTodos");
    cv_->addWidget(CheckBox_SelecionarTodos);
    // The mark must stay the first column, since the click handler toggles it when column 0 is
    // clicked.
    DBGrid_Pesquisa = contas::gradeDeConsulta(ClientDataSet_Pesquisa,
                                              {{"Selecionado", ".", 30},
                                               {"Cheque", "N.º Cheque", 80},
                                               {"Filial", "Fil", 40},
                                               {"DataDeLancamento", "Data Lcto", 90},
                                               {"Portador", "Portador", 240},
                                               {"Valor", "Valor", 90},
                                               {"BomPara", "Bom Para", 90},
                                               {"Situacao", "Situação", 170},
                                               {"DataDeCompensacao", "Compensação", 90}},
                                              "DBGrid_Pesquisa", consulta);
    pagamento::desenhaSelecao(DBGrid_Pesquisa);
    cv_->addWidget(DBGrid_Pesquisa, 1);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // --- "Manutenção" -------------------------------------------------------------------------
    auto *manutencao = nomeado(new QWidget(PageControl), "TabSheet_Manutencao");
    auto *mv = new QVBoxLayout(manutencao);
    auto *linha1 = new QHBoxLayout;
    // Makes a captioned read-only box bound to one cheque field and names it after the field, so
    // "Vencimento" becomes "DBEdit_Vencimento". It captures locals by reference and must not be
    // kept beyond the constructor.
    const auto mostra = [&](QHBoxLayout *l, const char *rotulo, const char *campo, int largura) {
        auto *e = rotulado(l, manutencao, rotulo, new ui::DBEdit);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
        e->setDataField(ClientDataSet_Cheque, QLatin1String(campo));
        e->setReadOnly(true);
        e->setMinimumWidth(largura);
    };
    mostra(linha1, "Número", "Cheque", 70);
    mostra(linha1, "Data Lcto", "DataDeLancamento", 90);
    mostra(linha1, "Portador", "Portador", 260);
    mostra(linha1, "Valor", "Valor", 90);
    mostra(linha1, "Bom Para", "Vencimento", 90);
    mostra(linha1, "Situação", "Situacao", 160);
    linha1->addStretch(1);
    mv->addLayout(linha1);
    auto *linha2 = new QHBoxLayout;
    // Each tuple holds the address of a label member, so the assignment through *l sets the member
    // itself; AbreCheque later writes the bank, branch and account texts into these labels.
    for (auto [l, nome, rotulo] : {std::tuple{&Label_Banco, "Label_Banco", "Banco"}, std::tuple{&Label_Agencia, "Label_Agencia", "Agência"},
                                   std::tuple{&Label_Conta, "Label_Conta", "Conta"}}) {
        *l = rotulado(linha2, manutencao, rotulo, nomeado(new QLabel, nome));
        (*l)->setFrameShape(QFrame::Panel);
        (*l)->setMinimumWidth(120);
    }
    mostra(linha2, "Data Compensação", "DataDeCompensacao", 90);
    mostra(linha2, "Filial", "Filial", 40);
    linha2->addStretch(1);
    mv->addLayout(linha2);
    DBGrid_Pagamentos = contas::gradeDeConsulta(pagamentos,
                                                {{"Documento", "Documento", 100}, {"Ordem", "Ordem", 70}, {"RazaoSocial", "Fornecedor", 260},
                                                 {"ValorPago", "Valor Pago", 90}},
                                                "DBGrid_Pagamentos", manutencao);
    mv->addWidget(DBGrid_Pagamentos, 1);
    auto *acoes = new QHBoxLayout;
    ComboBox_Acao = rotulado(acoes, manutencao, "Manutenção", nomeado(new QComboBox, "ComboBox_Acao"));
    // The texts are matched later: acaoDoTexto turns them into an action, while "BAIXAR" and
    // "ESTORNO BAIXA" are also compared literally. The change handler is connected further down,
    // so filling the list does not fire it.
    for (const char *a : {"CANCELAR", "BAIXAR", "DEVOLVIDO 1ª VEZ", "DEVOLVIDO 2ª VEZ", "SUSTADO", "TROCADO", "ESTORNO BAIXA"})
        ComboBox_Acao->addItem(u8e(a));
    // The order of the two panels matters: index 0 is the reason with its action button, index 1
    // the compensation date. The ComboBox_Acao handler switches by these numbers.
    Panel_Manutencao = nomeado(new QStackedWidget(manutencao), "Panel_Manutencao");
    auto *motivo = nomeado(new QWidget(Panel_Manutencao), "Panel_Motivo");
    auto *mo = new QVBoxLayout(motivo);
    mo->addWidget(new QLabel(QStringLiteral("Motivo"), motivo));
    Memo_Motivo = nomeado(new QPlainTextEdit(motivo), "Memo_Motivo");
    Memo_Motivo->setMaximumHeight(60);
    mo->addWidget(Memo_Motivo);
    Button_Acao = nomeado(new QPushButton(QStringLiteral("&Cancelar"), motivo), "Button_Acao");
    mo->addWidget(Button_Acao);
    Panel_Manutencao->addWidget(motivo);
    auto *baixa = nomeado(new QWidget(Panel_Manutencao), "Panel_Compensacao");
    auto *bv = new QVBoxLayout(baixa);
    bv->addWidget(new QLabel(u8e("Data da Compensação"), baixa));
    DateEdit_Compensacao = dataDaEmissao(baixa, "DateEdit_Compensacao");
    bv->addWidget(DateEdit_Compensacao);
    // compensation is done on the register; this screen's button stays without action
    Button_Baixar = nomeado(new QPushButton(QStringLiteral("&Baixar"), baixa), "Button_Baixar");
    bv->addWidget(Button_Baixar);
    Panel_Manutencao->addWidget(baixa);
    acoes->addWidget(Panel_Manutencao, 1);
    mv->addLayout(acoes);
    PageControl->addTab(manutencao, u8e("Manutenção"));

    // --- "Histórico" and "Imagem" -------------------------------------------------------------
    auto *paginaHistorico = nomeado(new QWidget(PageControl), "TabSheet_Historico");
    auto *hv = new QVBoxLayout(paginaHistorico);
    DBGrid_Historico = contas::gradeDeConsulta(historico,
                                               {{"Linha", "Linha", 50}, {"Observacao", "Observação", 520}, {"Usuario", "Usuário", 110}, {"Tipo", "Tipo", 80}},
                                               "DBGrid_Historico", paginaHistorico);
    // Lets the user type history lines straight into the grid; the onNewRecord and afterPost hooks
    // below number the line and save it.
    ui::makeGridEditable(DBGrid_Historico);
    hv->addWidget(DBGrid_Historico);
    PageControl->addTab(paginaHistorico, u8e("Histórico"));
    auto *paginaImagem = nomeado(new QWidget(PageControl), "TabSheet_Imagem");
    auto *iv = new QVBoxLayout(paginaImagem);
    Image_Foto = nomeado(new QLabel(paginaImagem), "Image_Foto");
    // mostraFoto scales the picture to the label's current size, so the minimum keeps room for a
    // readable cheque even while no image is shown.
    Image_Foto->setMinimumSize(400, 180);
    Image_Foto->setAlignment(Qt::AlignCenter);
    iv->addWidget(Image_Foto, 1);
    auto *ib = new QHBoxLayout;
    Button_AdicionarImagem = nomeado(new QPushButton(QStringLiteral("Adicionar"), paginaImagem), "Button_AdicionarImagem");
    Button_RemoverImagem = nomeado(new QPushButton(QStringLiteral("Remover"), paginaImagem), "Button_RemoverImagem");
    ib->addWidget(Button_AdicionarImagem);
    ib->addWidget(Button_RemoverImagem);
    ib->addStretch(1);
    iv->addLayout(ib);
    PageControl->addTab(paginaImagem, QStringLiteral("Imagem"));

    // --- creation -----------------------------------------------------------------------------
    protegido([this] {
        ClientDataSet_Contas->open();
        ClientDataSet f;
        // The branches are read through the licence connection, while accounts and cheques use the
        // form's m_faturamento.
        f.setRemoteServer(shell::dmConexao().ConnectionBroker_Licenca);
        f.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        f.setCommandText(QLatin1String(sql::Filiais));
        f.open();
        // Comes first, so it is the initial choice, and must match the text montaPesquisaDaEmissao
        // tests; otherwise its first two characters, "TO", would be sent as a branch code.
        ComboBox_Filial->addItem(QStringLiteral("TODAS FILIAIS"));
        for (f.first(); !f.eof(); f.next())
            ComboBox_Filial->addItem(textoDoCampo(&f, "Filial") + QLatin1Char(' ') + textoDoCampo(&f, "Sigla"));
    });
    mostraConta();
    const auto periodo = [this](bool ligado) {
        DateEdit_Inicial->setEnabled(ligado);
        DateEdit_Final->setEnabled(ligado);
    };
    // Called once by hand because toggled fires only on a change and the box starts unticked;
    // without it the dates would begin enabled.
    periodo(false);
    connect(CheckBox_Periodo, &QCheckBox::toggled, this, periodo);
    // Moving to another account only refreshes the three account boxes. The list keeps its rows
    // until the next search, which reads the new account through filtro.
    connect(Button_ContaAnterior, &QPushButton::clicked, this, [this] {
        ClientDataSet_Contas->prior();
        mostraConta();
    });
    connect(Button_ContaProxima, &QPushButton::clicked, this, [this] {
        ClientDataSet_Contas->next();
        mostraConta();
    });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { protegido([this] { Pesquisar(); }); });
    connect(Button_Localizar, &QPushButton::clicked, this, &TForm_Cheques::Localizar);
    // Uses clicked, not toggled, so only the user's click marks or unmarks the list; setting the
    // box from code would leave the marks alone.
    connect(CheckBox_SelecionarTodos, &QCheckBox::clicked, this, &TForm_Cheques::SelecionarTodos);
    connect(DBGrid_Pesquisa, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            pagamento::alternaMarcaDoCheque(ClientDataSet_Pesquisa);
    });
    connect(ToolButton_Imprimir, &QToolButton::clicked, this, &TForm_Cheques::Imprimir);
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [this] { Move(1); });
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, [this] { Confirmar(); });
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, [this] {
        if (ClientDataSet_Cheque->active())
            protegido([this] { ClientDataSet_Cheque->cancelUpdates(); });
    });
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // The caption follows what Imprimir does on the page: a reprint on 1, the list's cheques
    // elsewhere. Entering page 1 or 3 loads the cheque of the list's current row, because the user
    // may have moved in the list since the last load.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        ToolButton_Imprimir->setText(u8e(i == 1 ? "Reimprimir Cheque" : "Imprimir Cheque(s)"));
        if (i == 1 || i == 3)
            protegido([this] { AbreCheque(); });
    });
    // "BAIXAR" shows the date panel and leaves early, without touching the reason. Other choices
    // return to the reason panel and name the button after the action; when there is no action or
    // no caption for the text, the button keeps its last one. The old reason is selected, so
    // typing replaces it.
    connect(ComboBox_Acao, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (t == QLatin1String("BAIXAR")) {
            Panel_Manutencao->setCurrentIndex(1);
            return;
        }
        if (const std::optional<Acao> a = acaoDoTexto(t); a && !legendaDaAcao(*a).isEmpty())
            Button_Acao->setText(legendaDaAcao(*a));
        Panel_Manutencao->setCurrentIndex(0);
        Memo_Motivo->selectAll();
        Memo_Motivo->setFocus();
    });
    connect(Button_Acao, &QPushButton::clicked, this, &TForm_Cheques::ExecutaAcao);
    // Redraws the picture whenever the cheque's data changes, for example after a cancel, without
    // each caller having to ask for it.
    connect(ClientDataSet_Cheque, &ClientDataSet::dataSetChanged, this, &TForm_Cheques::mostraFoto);
    // a typed history line: the next Linha, the user's kind and login; posting it sends the cheque
    historico->onNewRecord = [this](ClientDataSet &h) {
        // Finds the highest Linha among the existing rows by comparing text, not numbers. That
        // gives the right answer while the values have equal width: "009" sorts before "010", but
        // "9" would sort after "10". With no rows yet, proximaLinha receives an empty string.
        QString ultima;
        for (int i = 0; i < h.recordCount(); ++i)
            ultima = qMax(ultima, h.valueAt(i, h.fieldByName(QStringLiteral("Linha"))).toString().trimmed());
        // Ties the new line to the loaded cheque; the key has to be set here because the user does
        // not type it in the grid.
        h.fieldByName(QStringLiteral("IdCheque"))->setValue(ClientDataSet_Cheque->fieldByName(QStringLiteral("IDCheque"))->value());
        h.fieldByName(QStringLiteral("Linha"))->setAsString(proximaLinha(ultima));
        h.fieldByName(QStringLiteral("Tipo"))->setAsString(QLatin1String(tipo::Usuario));
        h.fieldByName(QStringLiteral("Usuario"))->setAsString(shell::Config().Login.trimmed());
    };
    // Queued so that the history's own post has finished before Confirmar posts and applies the
    // cheque that contains it. With this as context, the call is dropped if the form is destroyed
    // first.
    historico->afterPost = [this](ClientDataSet &) { QMetaObject::invokeMethod(this, [this] { Confirmar(); }, Qt::QueuedConnection); };
    // A replaceable step: it is a public std::function, so a caller can supply a file name without
    // a dialog. An empty string means that nothing was chosen, and the Adicionar handler then does
    // nothing.
    escolheImagem = [this] {
        QFileDialog d(this, QStringLiteral("Imagem do Cheque"));
        d.setNameFilter(QStringLiteral("Imagens (*.jpg *.jpeg *.bmp *.png)"));
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    };
    connect(Button_AdicionarImagem, &QPushButton::clicked, this, [this] {
        if (!ClientDataSet_Cheque->active() || ClientDataSet_Cheque->isEmpty())
            return;
        if (const QString arquivo = escolheImagem(); !arquivo.isEmpty())
            AdicionarImagem(arquivo);
    });
    connect(Button_RemoverImagem, &QPushButton::clicked, this, &TForm_Cheques::RemoverImagem);
    // The first item became current when the list was filled, so this raises no change signal and
    // the button keeps "&Cancelar", the caption it was created with, which fits "CANCELAR".
    ComboBox_Acao->setCurrentIndex(0);
    Panel_Manutencao->setCurrentIndex(0);
    Edit_NumeroCheque->setFocus();
}

TForm_Cheques::~TForm_Cheques() = default;

QString TForm_Cheques::textoDoCheque(const char *campo) const { return textoDoCampo(ClientDataSet_Cheque, campo); }

void TForm_Cheques::mostraConta()
{
    Edit_Banco->setText(textoDoCampo(ClientDataSet_Contas, "Banco"));
    Edit_Agencia->setText(textoDoCampo(ClientDataSet_Contas, "Agencia"));
    Edit_ContaCorrente->setText(textoDoCampo(ClientDataSet_Contas, "ContaCorrente"));
    // Puts the cursor back at the start, so a bank name wider than the box shows its beginning
    // instead of its end.
    for (QLineEdit *e : {Edit_Banco, Edit_Agencia, Edit_ContaCorrente})
        e->setCursorPosition(0);
}

// Takes a snapshot of the widgets, the current account and the user's settings, so that building
// the SQL needs neither the form nor the clock; that is why today's date travels in hoje.
FiltroDaEmissao TForm_Cheques::filtro() const
{
    FiltroDaEmissao f;
    f.numero = Edit_NumeroCheque->text();
    f.conta = textoDoCampo(ClientDataSet_Contas, "CodigoDaConta");
    f.periodo = CheckBox_Periodo->isChecked();
    f.inicial = DateEdit_Inicial->date();
    f.final_ = DateEdit_Final->date();
    f.hoje = QDate::currentDate();
    f.situacao = ComboBox_Situacao->currentText();
    f.filial = ComboBox_Filial->currentText();
    f.nivel = shell::Config().Nivel;
    f.login = shell::Config().Login;
    return f;
}

// Shared by Pesquisar and by the server lookup in Localizar, so that both fill the list in the
// same way, with the mark column the grid and printing rely on.
void TForm_Cheques::carregaPesquisa(ClientDataSet &lido) { pagamento::carregaChequesComMarca(ClientDataSet_Pesquisa, lido); }

// Replaces the list with the result of the current filter. The parameters are set before open,
// which is when the query runs. An empty result still reaches the list first, so the old rows do
// not remain behind the message.
void TForm_Cheques::Pesquisar()
{
    const PesquisaMontada m = montaPesquisaDaEmissao(filtro());
    ClientDataSet lido;
    lido.setRemoteServer(m_faturamento);
    lido.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    lido.setCommandText(m.sql);
    for (const auto &[nome, valor] : m.parametros)
        lido.setParam(nome, valor);
    lido.open();
    carregaPesquisa(lido);
    if (ClientDataSet_Pesquisa->isEmpty())
        ui::showMessage(u8e("Cheque(s) não localizado (s)"));
}

// Works in two ways. With rows in the list it searches them and marks the cheque found; with an
// empty or closed list it asks the server for that number in the current account and loads the
// answer as the list, without marking it.
void TForm_Cheques::Localizar()
{
    bool ok = false;
    // The text is read as a number: " 00045 " becomes 45 and is later searched as "45", while an
    // empty box or "12a" leaves ok false and ends the method silently.
    const qint64 n = Edit_NumeroCheque->text().trimmed().toLongLong(&ok);
    // a number that is no number is ignored, as the original's conversion error was
    if (!ok)
        return;
    const auto naoAchou = [this] {
        QApplication::beep();
        ui::messageBox(u8e("Cheque não Localizado!"), u8e("Atenção"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
        Edit_NumeroCheque->setFocus();
    };
    ClientDataSet *l = ClientDataSet_Pesquisa;
    if (!l->active() || l->isEmpty()) {
        protegido([&] {
            ClientDataSet lido;
            lido.setRemoteServer(m_faturamento);
            lido.setProviderName(QStringLiteral("DataSetProvider_Geral"));
            lido.setCommandText(QLatin1String(sql::ChequeDaCompensacaoPorNumero));
            lido.setParam(QStringLiteral("Cheque"), n);
            lido.setParam(QStringLiteral("ContaBancaria"), textoDoCampo(ClientDataSet_Contas, "CodigoDaConta"));
            lido.open();
            carregaPesquisa(lido);
        });
        if (l->isEmpty())
            return naoAchou();
        DBGrid_Pesquisa->setFocus();
        return;
    }
    // PartialKey accepts a value that merely begins with the number, so 12 can stop at cheque 123
    // when that row comes first.
    if (!l->locate(QStringLiteral("Cheque"), QString::number(n), data::LocateOption::CaseInsensitive | data::LocateOption::PartialKey))
        return naoAchou();
    // The mark is a field of the list, so it needs edit and post like any other change. Marks
    // already set stay, and the number is then selected, so several cheques can be collected by
    // typing one number after another.
    l->edit();
    l->fieldByName(QStringLiteral("Selecionado"))->setAsBoolean(true);
    l->post();
    Edit_NumeroCheque->selectAll();
    DBGrid_Pesquisa->setFocus();
}

void TForm_Cheques::SelecionarTodos(bool marcar) { pagamento::marcaTodosOsCheques(ClientDataSet_Pesquisa, marcar); }

// Loads the cheque of the list's current row. With no list or no rows the id is 0 and the query
// still runs, so the cheque shown before does not stay on the pages.
void TForm_Cheques::AbreCheque()
{
    const qint64 id = ClientDataSet_Pesquisa->active() && !ClientDataSet_Pesquisa->isEmpty()
                          ? ClientDataSet_Pesquisa->fieldByName(QStringLiteral("IdCheque"))->asLargeInt()
                          : 0;
    // The new id takes effect at open, so the dataset is closed first. The labels and the photo
    // come from m_operacoes, which works on this same dataset, and are therefore filled after the
    // open.
    ClientDataSet_Cheque->close();
    ClientDataSet_Cheque->setParam(QStringLiteral("Cheque"), id);
    ClientDataSet_Cheque->open();
    Label_Banco->setText(m_operacoes->banco());
    Label_Agencia->setText(m_operacoes->agencia());
    Label_Conta->setText(m_operacoes->conta());
    mostraFoto();
}

// Only the sign of passo counts: a negative value goes back one row, anything else forward one. On
// the list page moving the row is enough; on the other pages the cheque is loaded again so that
// they follow the list.
void TForm_Cheques::Move(int passo)
{
    ClientDataSet *l = ClientDataSet_Pesquisa;
    if (!l->active() || l->isEmpty())
        return;
    passo < 0 ? l->prior() : l->next();
    if (PageControl->currentIndex() != 0)
        protegido([this] { AbreCheque(); });
}

// Page 0 prints from the list, page 1 reprints the loaded cheque after a question, and the other
// two pages print nothing.
void TForm_Cheques::Imprimir()
{
    const int pagina = PageControl->currentIndex();
    if (pagina == 0) {
        ClientDataSet *l = ClientDataSet_Pesquisa;
        if (!l->active() || l->isEmpty())
            return;
        protegido([&] {
            // Passing the list itself makes this the printing of several cheques, with the current
            // row's values beside it; the reprint below passes nullptr and describes a single
            // cheque.
            m_impressao->ImprimeCheques(textoDoCampo(l, "Portador"), textoDoCampo(l, "CodigoDaConta"), l,
                                        l->fieldByName(QStringLiteral("BomPara"))->asDate(), l->fieldByName(QStringLiteral("DataDeLancamento"))->asDate(),
                                        l->fieldByName(QStringLiteral("Cheque"))->asLargeInt(), l->fieldByName(QStringLiteral("Valor"))->asFloat());
        });
        return;
    }
    if (pagina != 1 || !ClientDataSet_Cheque->active() || ClientDataSet_Cheque->isEmpty())
        return;
    if (!ui::askYesNo(u8e("Deseja reimprimir esse cheque?")))
        return;
    ClientDataSet *ch = ClientDataSet_Cheque;
    protegido([&] {
        // The loaded cheque keeps in Vencimento the date that the list calls BomPara; both are
        // shown to the user as "Bom Para".
        const int impressos = m_impressao->ImprimeCheques(
            textoDoCheque("Portador"), textoDoCheque("ContaBancaria"), nullptr, ch->fieldByName(QStringLiteral("Vencimento"))->asDate(),
            ch->fieldByName(QStringLiteral("DataDeLancamento"))->asDate(), ch->fieldByName(QStringLiteral("Cheque"))->asLargeInt(),
            ch->fieldByName(QStringLiteral("Valor"))->asFloat());
        // Pending changes are saved before the reload, since AbreCheque closes the dataset. The
        // reload happens only when something was printed, to show what the print changed on the
        // server.
        if (Confirmar() && impressos > 0)
            AbreCheque();
    });
}

// Posts and sends the loaded cheque. It returns false at once when no cheque is open, and having
// nothing to send counts as success.
bool TForm_Cheques::Confirmar()
{
    ClientDataSet *ch = ClientDataSet_Cheque;
    if (!ch->active())
        return false;
    bool ok = true;
    protegido([&] {
        // An edit still open has to be posted first, or it would not be among the changes counted
        // and sent below.
        if (ch->isEditing())
            ch->post();
        // The count is tested first, so applyUpdates runs only when there is something to send;
        // its result must be 0 for the save to count as done.
        ok = ch->changeCount() == 0 || ch->applyUpdates(0) == 0;
    });
    return ok;
}

// Runs the chosen action with the typed reason on the loaded cheque. It leaves without effect when
// the text names no action, for "BAIXAR", or when no cheque is loaded.
void TForm_Cheques::ExecutaAcao()
{
    const QString texto = ComboBox_Acao->currentText();
    // the compensation is the register's: "BAIXAR" has no action here
    const std::optional<Acao> a = texto == QLatin1String("ESTORNO BAIXA") ? std::optional<Acao>(Acao::EstornarBaixa) : acaoDoTexto(texto);
    if (!a || *a == Acao::Baixar || !ClientDataSet_Cheque->active() || ClientDataSet_Cheque->isEmpty())
        return;
    bool mudou = false;
    // mudou starts false and turns true only if the operation reports a change, so a refused or
    // failed action leaves the page as it is instead of reloading the cheque.
    protegido([&] { mudou = m_operacoes->AlteraSituacaoDoCheque(*a, Memo_Motivo->toPlainText()); });
    if (mudou)
        protegido([this] { AbreCheque(); });
}

// Takes the path directly, without a dialog. The check for a loaded cheque sits in the button's
// handler, so other callers have to load one first.
void TForm_Cheques::AdicionarImagem(const QString &arquivo)
{
    m_operacoes->AdicionaImagem(arquivo);
    mostraFoto();
}

void TForm_Cheques::RemoverImagem()
{
    m_operacoes->RemoveImagem();
    mostraFoto();
}

// A null image clears the label, so the previous cheque's picture does not remain. Otherwise it is
// fitted to the label's size at this moment, keeping its proportions: 800x200 in a 400x180 label
// becomes 400x100. Resizing the window does not rescale it until the next call.
void TForm_Cheques::mostraFoto()
{
    const QImage i = m_operacoes->imagem();
    Image_Foto->setPixmap(i.isNull() ? QPixmap() : QPixmap::fromImage(i).scaled(Image_Foto->size(), Qt::KeepAspectRatio));
}

// Receives the keys that the focused child did not consume. F6, F9 and F10 act only without
// modifiers and return without calling the base class, so they travel no further; other keys keep
// QWidget's handling.
void TForm_Cheques::keyPressEvent(QKeyEvent *e)
{
    if (e->modifiers() == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_F6: Confirmar(); return;
        case Qt::Key_F9: Move(-1); return;
        case Qt::Key_F10: Move(1); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::finance::cheques
