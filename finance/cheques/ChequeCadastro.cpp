/*
 * Runs the cheque register screen: it searches cheques, opens one for editing and carries out the
 * maintenance actions on it. The filter controls become SQL in montaPesquisa, Pesquisar loads the
 * result into ClientDataSet_Pesquisa, and AbreCheque loads the chosen id into
 * ClientDataSet_Cadastro, whose nested sets hold payments, invoices and history. Edits, links and
 * history lines gather in that one dataset until Confirmar checks, posts and sends them; deletion
 * is a separate server call. m_operacoes works on the same dataset and saves back through
 * Confirmar. ClientDataSet_Contas is a cursor over the bank accounts that has to be kept in step
 * with the cheque's ContaBancaria.
 */
#include "finance/cheques/ChequeCadastro.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/cheques/CadastroChequeTaloes.h"
#include "finance/cheques/Cheques.h"
#include "finance/cheques/RelatorioDeCheques.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cheques/ConsultasDosCheques.h"
#include "finance/payables/CompensacaoDeCheques.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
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

using contas::comum::protegido;
using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Decodes a literal as UTF-8. Texts with accents must come through here, because QLatin1String
// would turn each accented letter into two wrong characters and comparisons with combo texts would
// fail.
QString u8c(const char *s) { return QString::fromUtf8(s); }
// The login is read from the configuration at each call and compared trimmed and without regard to
// case, so "master " and "MASTER" count as the same user if the constant spells that name.
bool ehMaster() { return shell::Config().Login.trimmed().compare(QLatin1String(Master), Qt::CaseInsensitive) == 0; }
// A null dataset, a closed one, a missing field and a blank value all give an empty string.
// Callers can therefore skip the open test, but they cannot tell a misspelt field name from an
// empty field.
QString textoDe(const ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
QPushButton *botaoDoCheque(QWidget *pai, const char *nome, const char *titulo)
{
    auto *b = new QPushButton(u8c(titulo), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}
QLineEdit *caixaDoCheque(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}
// The object name is built from the field, so "Valor" gives "DBEdit_Valor". aoMoverCheque and Novo
// find the value box by that name and use the pointer untested, so a change to the prefix or the
// field name has to be made there too.
ui::DBEdit *editDoCheque(QWidget *pai, ClientDataSet *ds, const char *campo)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
    e->setDataField(ds, QLatin1String(campo));
    return e;
}
// The box starts at today's date, so the period filter and the compensation date have a usable
// value before the user touches them.
QDateEdit *dataDoCheque(QWidget *pai, const char *nome)
{
    auto *d = new cv::ui::DateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}

} // namespace

// Joins fixed SQL pieces in the order a statement needs: base, account piece, where piece,
// conditions, ordering. User input travels as named parameters and never inside the text, and a
// parameter is appended only together with the piece that uses it.
PesquisaMontada montaPesquisa(const FiltroDeCheques &f)
{
    PesquisaMontada p;
    QString &s = p.sql;
    s = QLatin1String(sql::Pesquisa);
    // The account filter needs two pieces: this one has to stand before the where piece, and its
    // condition follows further down under the same test. Both tests must stay alike, or the
    // condition would go out without the piece it builds on.
    if (!f.conta.trimmed().isEmpty())
        s += QLatin1String(sql::PesquisaComConta);
    s += QLatin1String(sql::PesquisaOnde);
    if (!f.numero.trimmed().isEmpty()) {
        s += QLatin1String(sql::PesquisaNumero);
        p.parametros.append({QStringLiteral("Cheque"), f.numero.trimmed()});
    }
    // The end is stretched to the last millisecond of its day so that cheques with a time of day
    // are still found. A period from 05/03 to 05/03 runs from 00:00:00.000 to 23:59:59.999 and
    // covers that whole day.
    if (f.periodo) {
        s += QLatin1String(sql::PesquisaPeriodo);
        p.parametros.append({QStringLiteral("DataInicial"), QDateTime(f.inicial, QTime(0, 0))});
        p.parametros.append({QStringLiteral("DataFinal"), QDateTime(f.final_, QTime(23, 59, 59, 999))});
    }
    // The local variable shares its name with the namespace holding the states.
    // situacao::NaoCompensados still resolves, because a name before :: is looked up among
    // namespaces and types, not variables.
    const QString situacao = f.situacao.trimmed();
    // "Not compensated" is a group rather than one stored state, so it has its own condition and
    // no parameter. "TODAS" or a blank adds nothing, and any other text is compared as a single
    // state.
    if (situacao == u8c(situacao::NaoCompensados)) {
        s += QLatin1String(sql::PesquisaNaoCompensados);
    } else if (situacao != QLatin1String("TODAS") && !situacao.isEmpty()) {
        s += QLatin1String(sql::PesquisaSituacao);
        // the list spells the waiting state with its accent; the stored state has none
        p.parametros.append({QStringLiteral("Situacao"), situacao == u8c("AGUARDANDO IMPRESSÃO") ? QLatin1String(situacao::AguardandoImpressao) : situacao});
    }
    // "AMBAS" and a blank leave the type open. Of the rest, only the exact text "CONTA A PAGAR"
    // means payable; whatever else arrives is searched as receivable, so a new entry in the combo
    // needs its own case here.
    if (f.tipo.trimmed() != QLatin1String("AMBAS") && !f.tipo.trimmed().isEmpty()) {
        s += QLatin1String(sql::PesquisaTipo);
        p.parametros.append({QStringLiteral("Tipo"), QLatin1String(f.tipo.trimmed() == QLatin1String("CONTA A PAGAR") ? tipo::Pagar : tipo::Receber)});
    }
    // Users of level "1" have the search narrowed by their own login. For other levels the
    // condition is left out altogether.
    if (f.nivel.trimmed() == QLatin1String("1")) {
        s += QLatin1String(sql::PesquisaUsuario);
        p.parametros.append({QStringLiteral("Usuario"), f.login.trimmed()});
    }
    // The first three characters are the account code: "001 BANCO X - MOVIMENTO" gives "001". A
    // caller may pass the code alone or the whole combo text, since cutting "001" again changes
    // nothing.
    if (!f.conta.trimmed().isEmpty()) {
        s += QLatin1String(sql::PesquisaConta);
        p.parametros.append({QStringLiteral("Conta"), f.conta.trimmed().left(3)});
    }
    // The branch entries are built as code, space, initials, so the first two characters are the
    // code: "01 ABC" gives "01". The entry "TODAS FILIAIS" must be ruled out first, or it would be
    // searched as branch "TO".
    if (!f.filial.trimmed().isEmpty() && f.filial.trimmed() != QLatin1String("TODAS FILIAIS")) {
        s += QLatin1String(sql::PesquisaFilial);
        p.parametros.append({QStringLiteral("Filial"), f.filial.left(2)});
    }
    // The ordering closes the statement, so any new condition has to be added above this line.
    s += QLatin1String(sql::PesquisaOrdem);
    return p;
}

// Puts a caption above a control and adds the pair to the layout. It returns the surrounding box,
// not the control, so the minimum width set on the result for "Portador" applies to the box. The
// control becomes a child of the box and is destroyed with it.
QWidget *TForm_ChequeCadastro::campo(QWidget *pai, QLayout *l, const char *rotulo, QWidget *w)
{
    auto *caixa = new QWidget(pai);
    auto *v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(u8c(rotulo), caixa));
    w->setParent(caixa);
    v->addWidget(w);
    l->addWidget(caixa);
    return caixa;
}

// The order of the sections matters: datasets come first because grids and data controls are bound
// to them, m_operacoes exists before the signals that draw the image are connected, and the lists
// are read last because they fill combos built in between.
TForm_ChequeCadastro::TForm_ChequeCadastro(remote::ConnectionBroker *faturamento, QWidget *parent)
    : shell::TForm_Padrao(parent), m_faturamento(contas::comum::ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_ChequeCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Cheques"));
    // Confirmar posts and sends the changes itself, since it needs the server's error text to
    // choose its message. The base is told not to apply after a post so that the sending stays in
    // that one place.
    m_config.applyAfterPost = false;
    ClientDataSet *ch = ClientDataSet_Cadastro;
    ch->setRemoteServer(m_faturamento);
    ch->setProviderName(QLatin1String(sql::ProviderCheque));
    // the base's first opening reads no cheque: the register shows the one chosen in the search
    ch->setCommandText(QLatin1String(sql::Cheque) + QLatin1String(sql::PorIdCheque));
    // AbreCheque keeps this same command and only changes the parameter. Id 0 stands for "no
    // cheque", and Deletar uses it again to empty the register.
    ch->setParam(QStringLiteral("Cheque"), 0);
    // The three sets are nested in the cheque's record and hold its payments, invoices and
    // history. The other methods reach them through the dataset fields named here, so these names
    // must match the ones they pass to fieldByName.
    ClientDataSet *pagamentos = data::conjuntoAninhado(ch, "ClientDataSet_ChequeConta", "SQLDataSet_ChequeConta");
    ClientDataSet *faturas = data::conjuntoAninhado(ch, "ClientDataSet_ChequeFaturas", "SQLDataSet_ChequeFaturas");
    ClientDataSet *historico = data::conjuntoAninhado(ch, "ClientDataSet_ChequeObservacao", "SQLDataSet_ChequeObservacao");
    m_operacoes = std::make_unique<OperacoesDoCheque>(ch, m_faturamento);
    // The operations object saves through the screen's own Confirmar, so its actions pass the same
    // checks and give the same error messages as the save button. The callback holds a plain
    // pointer to the form, which owns the object.
    m_operacoes->grava = [this] { return Confirmar(); };

    ClientDataSet_Pesquisa = data::conjuntoNomeado(this, "ClientDataSet_Pesquisa", m_faturamento, "DataSetProvider_Geral");
    ClientDataSet_Contas = data::conjuntoNomeado(this, "ClientDataSet_Contas", m_faturamento, "DataSetProvider_Geral", sql::ContasDoCheque);
    // The account list is opened later, in abreListas, so its parameter has to be set before that
    // call.
    ClientDataSet_Contas->setParam(QStringLiteral("Tipo"), QStringLiteral("BANCO"));
    ClientDataSet_Banco = data::conjuntoNomeado(this, "ClientDataSet_Banco", m_faturamento, sql::ProviderBanco, "Select * from BANCO order by Codigo");

    // --- search page -------------------------------------------------------------------------
    grid()->hide();
    // The base's grid and search panel give way to the filters and the grid built below, which
    // show ClientDataSet_Pesquisa and not the register's own dataset.
    Panel_Pesquisa->hide();
    auto *filtros = new QWidget(gridPage());
    filtros->setObjectName(QStringLiteral("Panel_Filtros"));
    auto *fl = new QHBoxLayout(filtros);
    Edit_NumeroCheque = caixaDoCheque(filtros, "Edit_NumeroCheque");
    campo(filtros, fl, "N.º Cheque", Edit_NumeroCheque);
    CheckBox_Periodo = new QCheckBox(u8c("Período"), filtros);
    CheckBox_Periodo->setObjectName(QStringLiteral("CheckBox_Periodo"));
    fl->addWidget(CheckBox_Periodo);
    DateEdit_Inicial = dataDoCheque(filtros, "DateEdit_Inicial");
    DateEdit_Final = dataDoCheque(filtros, "DateEdit_Final");
    fl->addWidget(DateEdit_Inicial);
    fl->addWidget(DateEdit_Final);
    ComboBox_Situacao = new QComboBox(filtros);
    ComboBox_Situacao->setObjectName(QStringLiteral("ComboBox_Situacao"));
    // montaPesquisa decides by these texts, so they are more than captions. A changed wording must
    // be changed there as well: "TODAS" switches the filter off, and the entry for cheques waiting
    // to be printed is translated to its stored spelling.
    for (const char *s : {"TODAS", "CHEQUE IMPRESSO", "AGUARDANDO IMPRESSÃO", "COMPENSADO", "NÃO COMPENSADOS", "DEVOLVIDO 1ª VEZ",
                          "DEVOLVIDO 2ª VEZ", "SUSTADO", "TROCADO"})
        ComboBox_Situacao->addItem(u8c(s));
    campo(filtros, fl, "Situação", ComboBox_Situacao);
    ComboBox_TipoFiltro = new QComboBox(filtros);
    ComboBox_TipoFiltro->setObjectName(QStringLiteral("ComboBox_TipoFiltro"));
    // "AMBAS" and "CONTA A PAGAR" are compared word for word in montaPesquisa; the third entry is
    // what remains when neither matches.
    ComboBox_TipoFiltro->addItems({QStringLiteral("AMBAS"), QStringLiteral("CONTA A PAGAR"), QStringLiteral("CONTA A RECEBER")});
    campo(filtros, fl, "Tipo", ComboBox_TipoFiltro);
    CheckBox_FiltrarPorConta = new QCheckBox(QStringLiteral("Filtrar por Conta"), filtros);
    CheckBox_FiltrarPorConta->setObjectName(QStringLiteral("CheckBox_FiltrarPorConta"));
    fl->addWidget(CheckBox_FiltrarPorConta);
    ComboBox_ContaFiltro = new QComboBox(filtros);
    ComboBox_ContaFiltro->setObjectName(QStringLiteral("ComboBox_ContaFiltro"));
    ComboBox_ContaFiltro->setEnabled(false);
    fl->addWidget(ComboBox_ContaFiltro);
    ComboBox_FilialFiltro = new QComboBox(filtros);
    ComboBox_FilialFiltro->setObjectName(QStringLiteral("ComboBox_FilialFiltro"));
    campo(filtros, fl, "Filial", ComboBox_FilialFiltro);
    Button_PesquisarCheques = botaoDoCheque(filtros, "Button_PesquisarCheques", "Pesquisar");
    fl->addWidget(Button_PesquisarCheques);
    fl->addStretch(1);
    gridPage()->layout()->addWidget(filtros);
    DBGrid_Pesquisa = contas::gradeDeConsulta(ClientDataSet_Pesquisa,
                                              {{"Selecionado", ".", 30}, {"Cheque", "N.º Cheque", 80}, {"Filial", "Fil", 40}, {"Portador", "Portador", 240},
                                               {"Valor", "Valor", 90}, {"DataDeCompensacao", "Compensação", 90},
                                               {"DataDeLancamento", "Dt Lançamento", 90}, {"Situacao", "Situação", 160}},
                                              "DBGrid_Pesquisa", gridPage());
    pagamento::desenhaSelecao(DBGrid_Pesquisa);
    gridPage()->layout()->addWidget(DBGrid_Pesquisa);
    // Disabled date boxes keep their dates, so ticking the box again brings back the earlier
    // period. Whether the dates count in the search is decided by the check box, which Pesquisar
    // reads.
    const auto periodo = [this](bool ligado) {
        for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
            d->setEnabled(ligado);
            d->setStyleSheet(ligado ? QString() : QStringLiteral("background: #e0e0e0"));
        }
    };
    // toggled is emitted only when the state changes, and the box starts unticked, so the disabled
    // look has to be set once by hand.
    periodo(false);
    connect(CheckBox_Periodo, &QCheckBox::toggled, this, periodo);
    // Unticking also drops the chosen account, so a later tick starts without one. Pesquisar
    // filters only when the box is ticked and an account is chosen.
    connect(CheckBox_FiltrarPorConta, &QCheckBox::toggled, this, [this](bool ligado) {
        ComboBox_ContaFiltro->setEnabled(ligado);
        if (!ligado)
            ComboBox_ContaFiltro->setCurrentIndex(-1);
    });
    connect(Button_PesquisarCheques, &QPushButton::clicked, this, &TForm_ChequeCadastro::Pesquisar);
    // the marks serve no action of this screen
    connect(DBGrid_Pesquisa, &QTableView::clicked, this, [this](const QModelIndex &i) {
        // Only the first column, the mark itself, reacts to the click; a click elsewhere in the
        // row just moves the cursor.
        if (i.column() == 0)
            pagamento::alternaMarcaDoCheque(ClientDataSet_Pesquisa);
    });
    // editingFinished comes on Enter and also when the box loses the focus, so LocalizaCheque must
    // return quietly when there is no number or no loaded list.
    connect(Edit_NumeroCheque, &QLineEdit::editingFinished, this, &TForm_ChequeCadastro::LocalizaCheque);

    // --- record page ------------------------------------------------------------------------
    auto *registro = new QWidget(editPage());
    registro->setObjectName(QStringLiteral("Panel_Cheque"));
    editPage()->layout()->addWidget(registro);
    auto *rv = new QVBoxLayout(registro);
    auto *linha1 = new QHBoxLayout;
    ComboBox_TipoCheque = new QComboBox(registro);
    ComboBox_TipoCheque->setObjectName(QStringLiteral("ComboBox_TipoCheque"));
    ComboBox_TipoCheque->addItems({QStringLiteral("Contas a Pagar"), QStringLiteral("Contas a Receber")});
    campo(registro, linha1, "Tipo do Cheque", ComboBox_TipoCheque);
    Label_Filial = new QLabel(registro);
    Label_Filial->setObjectName(QStringLiteral("Label_Filial"));
    linha1->addWidget(Label_Filial);
    linha1->addStretch(1);
    rv->addLayout(linha1);
    // The local layout has the same name as the namespace contas. contas::gradeDeConsulta further
    // down still means the namespace, as the lookup before :: ignores variables.
    auto *contas = new QHBoxLayout;
    contas->addWidget(new QLabel(u8c("Localizar Conta Bancária"), registro));
    Button_ContaAnterior = botaoDoCheque(registro, "Button_ContaAnterior", "<");
    Button_ContaProxima = botaoDoCheque(registro, "Button_ContaProxima", ">");
    contas->addWidget(Button_ContaAnterior);
    contas->addWidget(Button_ContaProxima);
    // The tuples carry the addresses of the label members, so the loop can create each label and
    // store it in its member. mostraConta fills these labels; they are not bound to the dataset.
    for (auto [l, nome, rotulo] : {std::tuple{&Label_Banco, "Label_Banco", "Banco"}, std::tuple{&Label_Agencia, "Label_Agencia", "Agência"},
                                   std::tuple{&Label_Conta, "Label_Conta", "Conta"},
                                   std::tuple{&Label_DescricaoConta, "Label_DescricaoConta", "Descrição"}}) {
        *l = new QLabel(registro);
        (*l)->setObjectName(QLatin1String(nome));
        (*l)->setFrameShape(QFrame::Panel);
        (*l)->setMinimumWidth(90);
        campo(registro, contas, rotulo, *l);
    }
    contas->addStretch(1);
    rv->addLayout(contas);
    auto *linha2 = new QHBoxLayout;
    campo(registro, linha2, "N.º do Cheque", editDoCheque(registro, ch, "Cheque"));
    campo(registro, linha2, "Portador", editDoCheque(registro, ch, "Portador"))->setMinimumWidth(260);
    campo(registro, linha2, "Valor", editDoCheque(registro, ch, "Valor"));
    auto *lancamento = new ui::DBDateEdit(registro);
    lancamento->setObjectName(QStringLiteral("DBDateEdit_DataDeLancamento"));
    lancamento->setDataField(ch, QStringLiteral("DataDeLancamento"));
    campo(registro, linha2, "Data", lancamento);
    auto *bomPara = new ui::DBDateEdit(registro);
    bomPara->setObjectName(QStringLiteral("DBDateEdit_Vencimento"));
    bomPara->setDataField(ch, QStringLiteral("Vencimento"));
    campo(registro, linha2, "Bom Para", bomPara);
    ui::DBEdit *situacao = editDoCheque(registro, ch, "Situacao");
    // The state is not typed. It is set by Confirmar when blank, by Baixar, and through the
    // maintenance actions, so that a history line can go with the change.
    situacao->setReadOnly(true);
    campo(registro, linha2, "Situação", situacao);
    ui::DBEdit *compensacao = editDoCheque(registro, ch, "DataDeCompensacao");
    // This date is likewise shown only. Baixar writes it together with the state, which keeps the
    // two in agreement.
    compensacao->setReadOnly(true);
    campo(registro, linha2, "Compensação", compensacao);
    rv->addLayout(linha2);

    // The order in which the tabs are added is relied on elsewhere: 0 is payments and 1 is
    // invoices in defineTipo, and Confirmar moves to 1 when the fault lies in the received
    // cheque's bank data.
    PageControl_Vinculos = new QTabWidget(registro);
    PageControl_Vinculos->setObjectName(QStringLiteral("PageControl_Vinculos"));
    auto *pagPag = new QWidget(PageControl_Vinculos);
    pagPag->setObjectName(QStringLiteral("TabSheet_Pagamentos"));
    auto *pv = new QVBoxLayout(pagPag);
    Panel_AdicionaPagamento = new QWidget(pagPag);
    Panel_AdicionaPagamento->setObjectName(QStringLiteral("Panel_AdicionaPagamento"));
    auto *ap = new QHBoxLayout(Panel_AdicionaPagamento);
    Edit_FilialCP = caixaDoCheque(Panel_AdicionaPagamento, "Edit_FilialCP");
    Edit_DocumentoCP = caixaDoCheque(Panel_AdicionaPagamento, "Edit_DocumentoCP");
    Edit_OrdemCP = caixaDoCheque(Panel_AdicionaPagamento, "Edit_OrdemCP");
    Edit_SequenciaCP = caixaDoCheque(Panel_AdicionaPagamento, "Edit_SequenciaCP");
    campo(Panel_AdicionaPagamento, ap, "Filial", Edit_FilialCP);
    campo(Panel_AdicionaPagamento, ap, "Documento", Edit_DocumentoCP);
    campo(Panel_AdicionaPagamento, ap, "Ordem", Edit_OrdemCP);
    campo(Panel_AdicionaPagamento, ap, "Sequência", Edit_SequenciaCP);
    Button_AdicionarPagamento = botaoDoCheque(Panel_AdicionaPagamento, "Button_AdicionarPagamento", "Adicionar Fatura");
    ap->addWidget(Button_AdicionarPagamento);
    Button_ConsultarFaturaCP = botaoDoCheque(Panel_AdicionaPagamento, "Button_ConsultarFaturaCP", "Consultar Fatura");
    ap->addWidget(Button_ConsultarFaturaCP);
    ap->addStretch(1);
    pv->addWidget(Panel_AdicionaPagamento);
    DBGrid_Pagamentos = contas::gradeDeConsulta(pagamentos,
                                                {{"FilialLancamento", "Filial", 45}, {"Documento", "Documento", 100}, {"Ordem", "Ordem", 70},
                                                 {"Sequencia", "Seq.", 45}, {"RazaoSocial", "Fornecedor", 240}, {"ValorPago", "Valor Pago", 90}},
                                                "DBGrid_Pagamentos", pagPag);
    pv->addWidget(DBGrid_Pagamentos);
    PageControl_Vinculos->addTab(pagPag, QStringLiteral("Pagamentos"));
    auto *pagFat = new QWidget(PageControl_Vinculos);
    pagFat->setObjectName(QStringLiteral("TabSheet_Faturas"));
    auto *fv = new QVBoxLayout(pagFat);
    auto *bancoRecebido = new QHBoxLayout;
    // These five fields belong to the cheque itself. For a cheque drawn on one of the listed
    // accounts copiaConta fills them; for a received cheque they can be typed, and Confirmar hands
    // them to confereCheque.
    campo(pagFat, bancoRecebido, "Banco", editDoCheque(pagFat, ch, "ChequeBanco"));
    campo(pagFat, bancoRecebido, "Agência", editDoCheque(pagFat, ch, "ChequeAgencia"));
    campo(pagFat, bancoRecebido, "Díg.", editDoCheque(pagFat, ch, "ChequeDigitoAgencia"));
    campo(pagFat, bancoRecebido, "Conta Corrente", editDoCheque(pagFat, ch, "ChequeConta"));
    campo(pagFat, bancoRecebido, "Díg.", editDoCheque(pagFat, ch, "ChequeDigitoConta"));
    bancoRecebido->addStretch(1);
    fv->addLayout(bancoRecebido);
    auto *af = new QHBoxLayout;
    Edit_Fatura = caixaDoCheque(pagFat, "Edit_Fatura");
    Edit_Serie = caixaDoCheque(pagFat, "Edit_Serie");
    campo(pagFat, af, "Fatura", Edit_Fatura);
    campo(pagFat, af, "Série", Edit_Serie);
    Button_AdicionarFatura = botaoDoCheque(pagFat, "Button_AdicionarFatura", "Adicionar Fatura");
    af->addWidget(Button_AdicionarFatura);
    Button_ConsultarFatura = botaoDoCheque(pagFat, "Button_ConsultarFatura", "Consultar Fatura");
    af->addWidget(Button_ConsultarFatura);
    af->addStretch(1);
    fv->addLayout(af);
    DBGrid_Faturas = contas::gradeDeConsulta(faturas,
                                             {{"Empresa", "Emp", 40}, {"Fatura", "Fatura", 90}, {"SerieDaFatura", "Série", 50},
                                              {"Ordem", "Ordem", 70}, {"Cliente", "Cliente", 240}},
                                             "DBGrid_Faturas", pagFat);
    fv->addWidget(DBGrid_Faturas);
    PageControl_Vinculos->addTab(pagFat, QStringLiteral("Faturas"));
    rv->addWidget(PageControl_Vinculos, 1);

    auto *manutencao = new QHBoxLayout;
    ComboBox_Acao = new QComboBox(registro);
    ComboBox_Acao->setObjectName(QStringLiteral("ComboBox_Acao"));
    // The entries come from acoesDoRegistro and are turned back into an action by acaoDoTexto, so
    // both have to know the same texts.
    ComboBox_Acao->addItems(acoesDoRegistro());
    campo(registro, manutencao, "Manutenção", ComboBox_Acao);
    // The page order is used by number when an action is chosen: page 0 holds the reason and its
    // button, page 1 the compensation date.
    Panel_Manutencao = new QStackedWidget(registro);
    Panel_Manutencao->setObjectName(QStringLiteral("Panel_Manutencao"));
    auto *motivo = new QWidget(Panel_Manutencao);
    motivo->setObjectName(QStringLiteral("Panel_Motivo"));
    auto *mv = new QVBoxLayout(motivo);
    mv->addWidget(new QLabel(u8c("Observações"), motivo));
    Memo_Motivo = new QPlainTextEdit(motivo);
    Memo_Motivo->setObjectName(QStringLiteral("Memo_Motivo"));
    Memo_Motivo->setMaximumHeight(60);
    mv->addWidget(Memo_Motivo);
    Button_Acao = botaoDoCheque(motivo, "Button_Acao", "&Cancelar");
    mv->addWidget(Button_Acao);
    Panel_Manutencao->addWidget(motivo);
    auto *baixa = new QWidget(Panel_Manutencao);
    baixa->setObjectName(QStringLiteral("Panel_Compensacao"));
    auto *bv = new QVBoxLayout(baixa);
    bv->addWidget(new QLabel(u8c("Data da Compensação"), baixa));
    DateEdit_Compensacao = dataDoCheque(baixa, "DateEdit_Compensacao");
    bv->addWidget(DateEdit_Compensacao);
    Button_Baixar = botaoDoCheque(baixa, "Button_Baixar", "&Baixar");
    bv->addWidget(Button_Baixar);
    Panel_Manutencao->addWidget(baixa);
    manutencao->addWidget(Panel_Manutencao, 1);
    rv->addLayout(manutencao);

    // --- history and image pages ------------------------------------------------------------
    auto *paginaHistorico = new QWidget(pageControl());
    paginaHistorico->setObjectName(QStringLiteral("TabSheet_Historico"));
    auto *hv = new QVBoxLayout(paginaHistorico);
    DBGrid_Historico = contas::gradeDeConsulta(historico, {{"Observacao", "Observação", 520}, {"Usuario", "Usuário", 110}, {"Tipo", "Tipo", 80}},
                                               "DBGrid_Historico", paginaHistorico);
    // History lines can be typed straight into the grid. The handlers set further down fill in a
    // new line and decide which cells of an existing one may change.
    ui::makeGridEditable(DBGrid_Historico);
    hv->addWidget(DBGrid_Historico);
    pageControl()->addTab(paginaHistorico, u8c("Histórico"));
    auto *paginaImagem = new QWidget(pageControl());
    paginaImagem->setObjectName(QStringLiteral("TabSheet_Imagem"));
    auto *iv = new QVBoxLayout(paginaImagem);
    Image_Foto = new QLabel(paginaImagem);
    Image_Foto->setObjectName(QStringLiteral("Image_Foto"));
    Image_Foto->setMinimumSize(400, 180);
    Image_Foto->setAlignment(Qt::AlignCenter);
    iv->addWidget(Image_Foto, 1);
    auto *ib = new QHBoxLayout;
    Button_AdicionarImagem = botaoDoCheque(paginaImagem, "Button_AdicionarImagem", "Adicionar");
    Button_RemoverImagem = botaoDoCheque(paginaImagem, "Button_RemoverImagem", "Remover");
    ib->addWidget(Button_AdicionarImagem);
    ib->addWidget(Button_RemoverImagem);
    ib->addStretch(1);
    iv->addLayout(ib);
    pageControl()->addTab(paginaImagem, QStringLiteral("Imagem"));

    // --- toolbar and events ----------------------------------------------------------------
    // "&Deletar F8" stays off the toolbar; F8 still deletes (handleKey)
    for (QAction *a : toolBar()->actions())
        if (toolBar()->widgetForAction(a) == button(QStringLiteral("ToolButton_Deletar")))
            a->setVisible(false);
    QToolButton *salvar = button(QStringLiteral("ToolButton_Salvar"));
    // With null as receiver and slot, the disconnect removes every handler of this button's click.
    // Without it the base's own handler would stay connected beside Confirmar.
    disconnect(salvar, &QToolButton::clicked, nullptr, nullptr);
    connect(salvar, &QToolButton::clicked, this, [this] { Confirmar(); });
    // The arrows walk through the search result, not through the register, which holds one cheque
    // at a time. On the search page they only move the cursor; on the other pages the cheque
    // reached is opened as well.
    for (const auto &[nome, passo] : {std::pair{"ToolButton_Anterior", -1}, std::pair{"ToolButton_Proximo", 1}}) {
        QToolButton *b = button(QLatin1String(nome));
        disconnect(b, &QToolButton::clicked, nullptr, nullptr);
        // A plain copy is captured because C++17 does not allow a lambda to capture a structured
        // binding.
        const int p = passo;
        connect(b, &QToolButton::clicked, this, [this, p] {
            // While a cheque is being edited the arrows do nothing, since opening another one
            // would close the dataset with the edit in it.
            if (!ClientDataSet_Pesquisa->active() || ClientDataSet_Cadastro->isEditing())
                return;
            p < 0 ? ClientDataSet_Pesquisa->prior() : ClientDataSet_Pesquisa->next();
            if (pageControl()->currentIndex() != 0 && !ClientDataSet_Pesquisa->isEmpty())
                AbreCheque(ClientDataSet_Pesquisa->fieldByName(QStringLiteral("IdCheque"))->asLargeInt());
        });
    }
    connect(this, &RegisterScreen::afterNew, this, &TForm_ChequeCadastro::Novo);
    connect(this, &RegisterScreen::afterCancel, this, &TForm_ChequeCadastro::posicionaConta);
    // Leaving the search page loads the cheque under the list's cursor. The guards keep a running
    // edit from being replaced and, through m_abrindo, keep AbreCheque from being entered again
    // while it is still loading.
    connect(pageControl(), &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0 || m_abrindo || ClientDataSet_Cadastro->isEditing() || !ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty())
            return;
        const qint64 id = ClientDataSet_Pesquisa->fieldByName(QStringLiteral("IdCheque"))->asLargeInt();
        // The cheque is read again only if it is not the one already open. With cheque 12 open,
        // the cursor on 12 reads nothing, while the cursor on 15 calls AbreCheque(15).
        if (!ClientDataSet_Cadastro->active() || ClientDataSet_Cadastro->isEmpty()
            || ClientDataSet_Cadastro->fieldByName(QStringLiteral("IDCheque"))->asLargeInt() != id)
            AbreCheque(id);
        if (i == 1)
            ComboBox_TipoCheque->setFocus();
    });
    connect(ch, &ClientDataSet::scrolled, this, &TForm_ChequeCadastro::aoMoverCheque);
    connect(ch, &ClientDataSet::dataSetChanged, this, &TForm_ChequeCadastro::mostraFoto);
    // Stepping through the accounts counts as editing the cheque: copiaConta writes the new
    // account and puts the record into edit. posicionaConta is the one that follows the cheque
    // without writing.
    connect(Button_ContaAnterior, &QPushButton::clicked, this, [this] {
        ClientDataSet_Contas->prior();
        copiaConta();
    });
    connect(Button_ContaProxima, &QPushButton::clicked, this, [this] {
        ClientDataSet_Contas->next();
        copiaConta();
    });
    // activated is emitted only for a choice made by the user. With currentIndexChanged, the
    // setCurrentIndex in defineTipo would come back here and put a cheque into edit just by
    // opening it.
    connect(ComboBox_TipoCheque, &QComboBox::activated, this, [this](int i) {
        if (!ClientDataSet_Cadastro->active())
            return;
        protegido([&] {
            if (!ClientDataSet_Cadastro->isEditing())
                ClientDataSet_Cadastro->edit();
            ClientDataSet_Cadastro->fieldByName(QStringLiteral("ChequeTipo"))->setAsString(QLatin1String(i == 1 ? tipo::Receber : tipo::Pagar));
        });
        defineTipo(i == 1);
    });
    connect(Button_AdicionarPagamento, &QPushButton::clicked, this, &TForm_ChequeCadastro::AdicionarPagamento);
    connect(Button_AdicionarFatura, &QPushButton::clicked, this, &TForm_ChequeCadastro::AdicionarFatura);
    // the invoice look-up only empties its boxes; the payables' one has no action
    connect(Button_ConsultarFatura, &QPushButton::clicked, this, [this] {
        Edit_Fatura->clear();
        Edit_Serie->clear();
    });
    // AdicionarFatura looks up, compares and stores the text as rewritten here, so the query and
    // the duplicate test see the same form of the number.
    connect(Edit_Fatura, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Fatura->text().trimmed().isEmpty())
            protegido([this] { Edit_Fatura->setText(shell::IncrementaComZeros(Edit_Fatura->text().trimmed(), 0, 8)); });
    });
    connect(ComboBox_Acao, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        // A text that names no action leaves the panel as it is.
        const std::optional<Acao> a = acaoDoTexto(t);
        if (!a)
            return;
        if (*a == Acao::Baixar) {
            Panel_Manutencao->setCurrentIndex(1);
            return;
        }
        // An action without a caption of its own keeps the button's present text.
        if (const QString l = legendaDaAcao(*a); !l.isEmpty())
            Button_Acao->setText(l);
        Panel_Manutencao->setCurrentIndex(0);
        Memo_Motivo->selectAll();
        Memo_Motivo->setFocus();
    });
    // Being set after the connection, a change of the selected text here already runs the handler
    // above. The button was created with the caption for this action, so the two agree even when
    // no signal comes.
    ComboBox_Acao->setCurrentText(QStringLiteral("CANCELAR"));
    connect(Button_Acao, &QPushButton::clicked, this, &TForm_ChequeCadastro::ExecutaAcao);
    connect(Button_Baixar, &QPushButton::clicked, this, &TForm_ChequeCadastro::Baixar);
    // An empty string means that the dialog was cancelled or nothing was chosen, and the caller
    // then leaves the image alone.
    escolheImagem = [this] {
        QFileDialog d(this, QStringLiteral("Imagem do Cheque"));
        d.setNameFilter(QStringLiteral("Imagens (*.jpg *.jpeg *.bmp *.png)"));
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    };
    connect(Button_AdicionarImagem, &QPushButton::clicked, this, [this] {
        const QString arquivo = escolheImagem();
        if (!arquivo.isEmpty())
            AdicionarImagem(arquivo);
    });
    connect(Button_RemoverImagem, &QPushButton::clicked, this, &TForm_ChequeCadastro::RemoverImagem);
    // a history line typed by the user; the system's lines stay as written for everyone but MASTER
    historico->onNewRecord = [this](ClientDataSet &h) {
        // The next line number starts from the highest one present. Numbers are compared as text,
        // which gives the right order only while they have the same width: "010" is above "009",
        // but "10" would be below "9".
        QString ultima;
        const data::Field *linha = h.fieldByName(QStringLiteral("Linha"));
        for (int i = 0; i < h.recordCount(); ++i)
            ultima = qMax(ultima, h.valueAt(i, linha).toString().trimmed());
        // A cheque not yet saved has no id, so the line is given 0 in its place.
        h.fieldByName(QStringLiteral("IdCheque"))->setValue(ClientDataSet_Cadastro->fieldByName(QStringLiteral("IDCheque"))->isNull()
                                                             ? QVariant(0)
                                                             : ClientDataSet_Cadastro->fieldByName(QStringLiteral("IDCheque"))->value());
        h.fieldByName(QStringLiteral("Linha"))->setAsString(proximaLinha(ultima));
        h.fieldByName(QStringLiteral("Tipo"))->setAsString(QLatin1String(tipo::Usuario));
        h.fieldByName(QStringLiteral("Usuario"))->setAsString(shell::Config().Login.trimmed());
    };
    // The read-only flag sits on the field and therefore holds for the whole grid, not for one
    // row. It has to be set again at each move so that it fits the row the cursor has reached.
    connect(historico, &ClientDataSet::scrolled, this, [historico] {
        if (!historico->active() || historico->isEmpty())
            return;
        const bool doSistema = textoDe(historico, "Tipo") == QLatin1String(tipo::Sistema) && !ehMaster();
        historico->fieldByName(QStringLiteral("Observacao"))->setReadOnly(doSistema);
        // Author and kind of a line are closed to everyone but MASTER, also on lines typed by a
        // user. onNewRecord fills them in.
        for (const char *c : {"Usuario", "Tipo"})
            historico->fieldByName(QLatin1String(c))->setReadOnly(!ehMaster());
    });

    // --- opening -------------------------------------------------------------------------------
    Label_Filial->clear();
    // The login is tested once here, so the panel for adding payments stays shown or hidden for as
    // long as the form lives.
    Panel_AdicionaPagamento->setVisible(ehMaster());
    protegido([this] { abreListas(); });
    Edit_NumeroCheque->setFocus();
}

TForm_ChequeCadastro::~TForm_ChequeCadastro() = default;

// Fills the lists that do not depend on a cheque. The constructor calls it once, and since the
// combo entries are appended without clearing, a second call would double them.
void TForm_ChequeCadastro::abreListas()
{
    ClientDataSet_Banco->open();
    ClientDataSet_Contas->open();
    ClientDataSet filtro;
    filtro.setRemoteServer(m_faturamento);
    filtro.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    filtro.setCommandText(QLatin1String(sql::ContasDoFiltro));
    filtro.open();
    // The account code must come first in the entry, because the search cuts its parameter from
    // the first three characters.
    for (filtro.first(); !filtro.eof(); filtro.next())
        ComboBox_ContaFiltro->addItem(textoDe(&filtro, "CodigoDaConta") + QLatin1Char(' ') + textoDe(&filtro, "Banco") + QStringLiteral(" - ")
                                      + textoDe(&filtro, "Descricao"));
    // A combo box selects its first entry as soon as one is added, so the choice is taken back
    // here. Otherwise ticking the filter would at once pick an account nobody chose.
    ComboBox_ContaFiltro->setCurrentIndex(-1);
    // Added before the real branches, this entry becomes the selected one by itself, and the
    // search starts without a branch filter.
    ComboBox_FilialFiltro->addItem(QStringLiteral("TODAS FILIAIS"));
    ClientDataSet filiais;
    // The branches are read through the licence connection when there is one, and through the
    // billing connection otherwise.
    filiais.setRemoteServer(shell::dmConexao().ConnectionBroker_Licenca ? static_cast<data::ProviderConnection *>(shell::dmConexao().ConnectionBroker_Licenca)
                                                                        : m_faturamento);
    filiais.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    filiais.setCommandText(QLatin1String(sql::Filiais));
    filiais.open();
    for (filiais.first(); !filiais.eof(); filiais.next())
        ComboBox_FilialFiltro->addItem(textoDe(&filiais, "Filial") + QLatin1Char(' ') + textoDe(&filiais, "Sigla"));
    mostraConta();
}

// Copies the controls into a plain filter, lets montaPesquisa build the statement and reads the
// result into a temporary dataset. The grid's own dataset is then filled from it with the mark
// column added, so marks set before the search do not carry over through this code.
void TForm_ChequeCadastro::Pesquisar()
{
    FiltroDeCheques f;
    f.numero = Edit_NumeroCheque->text();
    f.periodo = CheckBox_Periodo->isChecked();
    f.inicial = DateEdit_Inicial->date();
    f.final_ = DateEdit_Final->date();
    f.situacao = ComboBox_Situacao->currentText();
    f.tipo = ComboBox_TipoFiltro->currentText();
    f.nivel = shell::Config().Nivel;
    f.login = shell::Config().Login;
    // A ticked box without a chosen account gives an empty code, which montaPesquisa takes as no
    // account filter.
    f.conta = CheckBox_FiltrarPorConta->isChecked() && ComboBox_ContaFiltro->currentIndex() >= 0 ? ComboBox_ContaFiltro->currentText().left(3) : QString();
    f.filial = ComboBox_FilialFiltro->currentText();
    const PesquisaMontada p = montaPesquisa(f);
    protegido([&] {
        ClientDataSet lido;
        lido.setRemoteServer(m_faturamento);
        lido.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        lido.setCommandText(p.sql);
        for (const auto &[nome, valor] : p.parametros)
            lido.setParam(nome, valor);
        lido.open();
        pagamento::carregaChequesComMarca(ClientDataSet_Pesquisa, lido);
        ClientDataSet_Pesquisa->fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("###,##0.00"));
        if (ClientDataSet_Pesquisa->isEmpty())
            ui::showMessage(u8c("Cheque(s) não localizado(s)!"));
    });
}

// Searches only the list already loaded, without asking the server. The typed text is matched as a
// beginning, and the first hit in list order wins: "12" stops at "1200" if that row stands before
// "12".
void TForm_ChequeCadastro::LocalizaCheque()
{
    const QString numero = Edit_NumeroCheque->text().trimmed();
    if (numero.isEmpty() || !ClientDataSet_Pesquisa->active())
        return;
    const data::Field *f = ClientDataSet_Pesquisa->fieldByName(QStringLiteral("Cheque"));
    for (int i = 0; i < ClientDataSet_Pesquisa->recordCount(); ++i)
        if (ClientDataSet_Pesquisa->valueAt(i, f).toString().trimmed().startsWith(numero, Qt::CaseInsensitive)) {
            // Rows are read by an index from 0, while record numbers count from 1.
            ClientDataSet_Pesquisa->setRecNo(i + 1);
            // The mark is an ordinary field of the in-memory list, so it needs edit and post.
            // Nothing is sent from here.
            ClientDataSet_Pesquisa->edit();
            ClientDataSet_Pesquisa->fieldByName(QStringLiteral("Selecionado"))->setAsBoolean(true);
            ClientDataSet_Pesquisa->post();
            Edit_NumeroCheque->clear();
            return;
        }
    // The typed number stays in the box when nothing is found, so it can be corrected.
    QApplication::beep();
    ui::messageBox(u8c("Cheque não localizado!"), u8c("Atenção"));
}

// Replaces the open cheque with the one given. An id without a cheque, such as 0, leaves the
// register open but empty, and the method stops before setting type, account and buttons.
void TForm_ChequeCadastro::AbreCheque(qint64 idCheque)
{
    // Closing and opening the dataset emits signals, and the flag tells the page handler that a
    // load is already running.
    m_abrindo = true;
    protegido([&] {
        // The dataset is closed first so that the next open runs the query again with the new id.
        ClientDataSet_Cadastro->close();
        ClientDataSet_Cadastro->setParam(QStringLiteral("Cheque"), idCheque);
        ClientDataSet_Cadastro->open();
    });
    m_abrindo = false;
    if (!ClientDataSet_Cadastro->active() || ClientDataSet_Cadastro->isEmpty())
        return;
    // The screen follows the loaded record in this order: the visible tab by type, the account
    // cursor by ContaBancaria, then the lock on the value and the image.
    defineTipo(textoDe(ClientDataSet_Cadastro, "ChequeTipo") == QLatin1String(tipo::Receber));
    posicionaConta();
    aoMoverCheque();
    HabilitaBotoes(true);
}

// Shows one kind of link at a time: payments for a payable cheque, invoices for a receivable one.
// It touches the controls only, so a caller that changes the type must write ChequeTipo itself.
void TForm_ChequeCadastro::defineTipo(bool aReceber)
{
    ComboBox_TipoCheque->setCurrentIndex(aReceber ? 1 : 0);
    PageControl_Vinculos->setTabVisible(0, !aReceber);
    PageControl_Vinculos->setTabVisible(1, aReceber);
    PageControl_Vinculos->setCurrentIndex(aReceber ? 1 : 0);
}

// Asks the server, not the nested sets, so links added on the screen count only once they are
// saved. A returned row is not enough: with all four columns blank the answer is false, while a
// row with just Fatura filled gives true.
bool TForm_ChequeCadastro::temVinculos()
{
    bool tem = false;
    protegido([&] {
        ClientDataSet v;
        v.setRemoteServer(m_faturamento);
        v.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        v.setCommandText(QLatin1String(sql::Vinculos));
        v.setParam(QStringLiteral("IdCheque"), ClientDataSet_Cadastro->fieldByName(QStringLiteral("IDCheque"))->asLargeInt());
        v.open();
        if (!v.isEmpty())
            for (const char *c : {"FilialLancamento", "Controle", "Empresa", "Fatura"})
                tem = tem || !textoDe(&v, c).isEmpty();
    });
    return tem;
}

// A cheque already linked to a payment or an invoice has its value locked, except for MASTER. The
// method does nothing during an edit, so the lock does not change under the user's hands; Novo has
// to unlock the box itself.
void TForm_ChequeCadastro::aoMoverCheque()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active() || ch->isEditing() || ch->isEmpty())
        return;
    auto *valor = findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Valor"));
    // MASTER is tested first, which spares that user the server query for the links.
    const bool livre = ehMaster() || !temVinculos();
    valor->setReadOnly(!livre);
    valor->setEnabled(livre);
    mostraFoto();
}

// Shows the account under the cursor of ClientDataSet_Contas, whichever cheque is open. The labels
// are blanked when the list is closed or empty.
void TForm_ChequeCadastro::mostraConta()
{
    ClientDataSet *c = ClientDataSet_Contas;
    Label_Banco->setText(c->active() && !c->isEmpty() ? textoDoBanco(textoDe(c, "Banco"), textoDe(c, "DigitoDoBanco"), QString()).trimmed() : QString());
    Label_Agencia->setText(c->active() && !c->isEmpty() ? textoComDigito(textoDe(c, "Agencia"), textoDe(c, "DigitoDaAgencia")) : QString());
    Label_Conta->setText(c->active() && !c->isEmpty() ? textoComDigito(textoDe(c, "ContaCorrente"), textoDe(c, "DigitoDaContaCorrente")) : QString());
    Label_DescricaoConta->setText(textoDe(c, "Descricao"));
}

// Moves the account cursor to the cheque's account without changing the cheque. It also runs after
// a cancel, when the arrows may have left the cursor on an account the cheque no longer names. A
// cheque without an account leaves the cursor where it was.
void TForm_ChequeCadastro::posicionaConta()
{
    const QString conta = textoDe(ClientDataSet_Cadastro, "ContaBancaria");
    if (ClientDataSet_Contas->active() && !conta.isEmpty())
        ClientDataSet_Contas->locate(QStringLiteral("CodigoDaConta"), conta);
    mostraConta();
}

// Writes the account under the cursor into the cheque, putting it into edit if needed. The labels
// are refreshed before the tests, so they follow the arrows even when no cheque is open.
void TForm_ChequeCadastro::copiaConta()
{
    mostraConta();
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active() || ClientDataSet_Contas->isEmpty())
        return;
    protegido([&] {
        if (!ch->isEditing())
            ch->edit();
        ch->fieldByName(QStringLiteral("ContaBancaria"))->setAsString(textoDe(ClientDataSet_Contas, "CodigoDaConta"));
        // Each pair names the account's field and then the cheque's field that receives it. The
        // cheque keeps its own copy of the bank data beside the account code.
        for (const auto &[de, para] : {std::pair{"Banco", "ChequeBanco"}, std::pair{"Agencia", "ChequeAgencia"},
                                       std::pair{"DigitoDaAgencia", "ChequeDigitoAgencia"}, std::pair{"ContaCorrente", "ChequeConta"},
                                       std::pair{"DigitoDaContaCorrente", "ChequeDigitoConta"}})
            ch->fieldByName(QLatin1String(para))->setAsString(textoDe(ClientDataSet_Contas, de));
    });
}

// Runs after the base has started a new record, so the fields can be written without calling edit.
// It fills in the defaults: payable, an account, the user's branch, and today for both dates.
void TForm_ChequeCadastro::Novo()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    protegido([&] {
        ch->fieldByName(QStringLiteral("ChequeTipo"))->setAsString(QLatin1String(tipo::Pagar));
        // Account "001" is preferred and is copied with its bank data. If the list has accounts
        // but not that one, only the code of the account under the cursor is stored. With an empty
        // list copiaConta just blanks the labels.
        if (ClientDataSet_Contas->isEmpty() || ClientDataSet_Contas->locate(QStringLiteral("CodigoDaConta"), QStringLiteral("001")))
            copiaConta();
        else if (!ClientDataSet_Contas->isEmpty())
            ch->fieldByName(QStringLiteral("ContaBancaria"))->setAsString(textoDe(ClientDataSet_Contas, "CodigoDaConta"));
        mostraConta();
        ch->fieldByName(QStringLiteral("Filial"))->setAsString(shell::Config().Filial.trimmed());
        // The dates are stored at midnight, with no time of day.
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        ch->fieldByName(QStringLiteral("Vencimento"))->setAsDateTime(hoje);
        ch->fieldByName(QStringLiteral("DataDeLancamento"))->setAsDateTime(hoje);
    });
    defineTipo(false);
    // The cheque shown before may have had a locked value, and aoMoverCheque does not act during
    // an edit, so the box is released here.
    findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Valor"))->setEnabled(true);
    findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Valor"))->setReadOnly(false);
    ComboBox_TipoCheque->setFocus();
}

// Works in three stages: check the typed values, post the record, send the changes. It returns
// true only when nothing was pending or the server took the changes; ExecutaAcao's operations
// depend on that answer through the grava callback.
bool TForm_ChequeCadastro::Confirmar()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active())
        return false;
    bool ok = true;
    // Text still sitting in a control is brought into the dataset first; otherwise the checks and
    // the save would see the old value.
    protegido([&] { ui::commitDataControls(this); });
    if (ch->isEditing()) {
        // An empty value is passed as blank text and not as a number, so the check can tell "not
        // filled in" from zero. The type is taken from the combo, not from the field.
        ChequeDigitado d{textoDe(ch, "Cheque"), textoDe(ch, "Portador"), ch->fieldByName(QStringLiteral("Valor"))->isNull() ? QString() : textoDe(ch, "Valor"),
                         ComboBox_TipoCheque->currentIndex() == 1, textoDe(ch, "ChequeBanco"), textoDe(ch, "ChequeAgencia"),
                         textoDe(ch, "ChequeDigitoAgencia"), textoDe(ch, "ChequeConta"), textoDe(ch, "ChequeDigitoConta")};
        // On a failed check the record stays in edit with nothing posted. The right page and tab
        // must be shown before the focus is set, because a control on a hidden page cannot take
        // it.
        if (const auto falha = confereCheque(d)) {
            ui::showMessage(falha->mensagem);
            pageControl()->setCurrentIndex(1);
            if (falha->paginaFaturas)
                PageControl_Vinculos->setCurrentIndex(1);
            ui::focusFieldControl(this, falha->campo);
            return false;
        }
        protegido([&] {
            // For a received cheque the account is looked up from the typed bank code. If no
            // account is found for that bank, ContaBancaria keeps what it had.
            if (d.aReceber) {
                ClientDataSet conta;
                conta.setRemoteServer(m_faturamento);
                conta.setProviderName(QStringLiteral("DataSetProvider_Geral"));
                conta.setCommandText(QLatin1String(sql::ContaDoBanco));
                conta.setParam(QStringLiteral("Banco"), d.banco.trimmed());
                conta.open();
                ch->fieldByName(QStringLiteral("ChequeBanco"))->setAsString(d.banco.trimmed());
                if (!conta.isEmpty())
                    ch->fieldByName(QStringLiteral("ContaBancaria"))->setAsString(textoDe(&conta, "CodigoDaConta"));
            }
            // Only a blank state is filled in, so saving a cheque again does not undo a state such
            // as compensated.
            if (textoDe(ch, "Situacao").isEmpty())
                ch->fieldByName(QStringLiteral("Situacao"))->setAsString(situacaoDoNovoCheque(d.aReceber, shell::Config().UsaChequeEmitidoSistema));
            ch->post();
        });
        // A record still in edit was not posted, so nothing may be sent.
        if (ch->isEditing())
            return false;
    }
    // Without pending changes the save counts as done and the server is not called.
    if (ch->changeCount() == 0) {
        HabilitaBotoes(true);
        return true;
    }
    QString erro;
    // The handler is swapped for this one save in order to catch the server's message. It refers
    // to the local variable erro, so the former handler has to be back before the method returns.
    const data::ReconcileHandler antes = ch->onReconcileError;
    ch->onReconcileError = [&erro](data::ReconcileEvent &e) {
        erro = e.error.message;
        return data::ReconcileAction::Abort;
    };
    try {
        // With 0 as the limit no failing record is tolerated, and a count above zero means the
        // save was refused. The posted changes stay pending, so the next call passes over the edit
        // stage and sends them again.
        if (ch->applyUpdates(0) > 0)
            ok = false;
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
        ok = false;
    }
    ch->onReconcileError = antes;
    if (!ok) {
        // A number already used on the same account is recognised by a piece of the server's
        // message. That case gets its own text and the focus on the number; any other error is
        // shown with the server's words.
        if (erro.contains(QLatin1String(mensagem::UxCheque))) {
            ui::messageBox(u8c("Atenção!\rJá existe um cheque com este número cadastrado para esta Conta Bancária.\rInforme outro número de "
                               "Cheque ou escolha outra Conta Bancária para continuar."),
                           QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            pageControl()->setCurrentIndex(1);
            ui::focusFieldControl(this, QStringLiteral("Cheque"));
        } else {
            ui::messageBox(u8c("Atenção!\rOcorreu um erro ao tentar salvar as alterações feitas no cheque.\r") + erro, QString(),
                           ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        }
        return false;
    }
    HabilitaBotoes(true);
    return true;
}

// Links a payables instalment to the cheque: it finds the instalment, refuses one already linked,
// and appends the link with a history line. All of this stays in the open record until Confirmar.
void TForm_ChequeCadastro::AdicionarPagamento()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active() || ch->isEmpty())
        return;
    if (Edit_FilialCP->text().trimmed().isEmpty())
        return ui::showMessage(u8c("Informe a Filial da Fatura!"));
    if (Edit_DocumentoCP->text().trimmed().isEmpty())
        return ui::showMessage(u8c("Informe o número da Fatura!"));
    protegido([&] {
        ClientDataSet *links = ch->fieldByName(QStringLiteral("SQLDataSet_ChequeConta"))->nestedDataSet();
        // Read from the link under the cursor; it stays empty while the cheque has no payments,
        // and the query is then made without it.
        const QString controle = links->isEmpty() ? QString() : textoDe(links, "Controle");
        ClientDataSet p;
        p.setRemoteServer(m_faturamento);
        p.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        // the serial takes part only when the link list already names one
        p.setCommandText(QLatin1String(sql::ParcelaDoVinculo) + (controle.isEmpty() ? QStringLiteral(" ") : QLatin1String(sql::ParcelaDoVinculoControle))
                         + QLatin1String(sql::ParcelaDoVinculoFim));
        p.setParam(QStringLiteral("Filial"), Edit_FilialCP->text().trimmed());
        if (!controle.isEmpty())
            p.setParam(QStringLiteral("Controle"), controle);
        // The document is searched as a part of the key: typing "123" also matches "000123" and
        // "1234". The first row returned is the one used, so branch, order and sequence do the
        // narrowing.
        p.setParam(QStringLiteral("Chave"), QLatin1Char('%') + Edit_DocumentoCP->text().trimmed() + QLatin1Char('%'));
        p.setParam(QStringLiteral("Ordem"), Edit_OrdemCP->text().trimmed());
        p.setParam(QStringLiteral("Sequencia"), Edit_SequenciaCP->text().trimmed());
        p.open();
        if (p.isEmpty())
            return ui::showMessage(u8c("Fatura inexistente!"));
        const QString fl = textoDe(&p, "FilialLancamento"), ct = textoDe(&p, "Controle"), ord = textoDe(&p, "Ordem"), seq = textoDe(&p, "Sequencia");
        // An instalment counts as the same only if branch, control, order and sequence all agree.
        // The values compared are those of the row found, not the typed ones, so a partly typed
        // document is still recognised as a duplicate.
        for (int i = 0; i < links->recordCount(); ++i)
            if (links->valueAt(i, links->fieldByName(QStringLiteral("FilialLancamento"))).toString().trimmed() == fl
                && links->valueAt(i, links->fieldByName(QStringLiteral("Controle"))).toString().trimmed() == ct
                && links->valueAt(i, links->fieldByName(QStringLiteral("Ordem"))).toString().trimmed() == ord
                && links->valueAt(i, links->fieldByName(QStringLiteral("Sequencia"))).toString().trimmed() == seq) {
                ui::messageBox(u8c("Documento já cadastrado para pagamento!"), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
                for (QLineEdit *e : {Edit_FilialCP, Edit_DocumentoCP, Edit_OrdemCP, Edit_SequenciaCP})
                    e->clear();
                return;
            }
        // The cheque goes into edit before its nested set is changed, so that Confirmar takes the
        // full path with its checks.
        if (!ch->isEditing())
            ch->edit();
        links->append();
        links->fieldByName(QStringLiteral("IDCheque"))->setValue(ch->fieldByName(QStringLiteral("IDCheque"))->isNull() ? QVariant(0)
                                                                 : ch->fieldByName(QStringLiteral("IDCheque"))->value());
        links->fieldByName(QStringLiteral("FilialLancamento"))->setAsString(fl);
        links->fieldByName(QStringLiteral("Controle"))->setAsString(ct);
        // The full key found is stored, not the fragment that was typed.
        links->fieldByName(QStringLiteral("Documento"))->setAsString(textoDe(&p, "Chave"));
        links->fieldByName(QStringLiteral("Ordem"))->setAsString(ord);
        links->fieldByName(QStringLiteral("Sequencia"))->setAsString(seq);
        links->fieldByName(QStringLiteral("RazaoSocial"))->setAsString(textoDe(&p, "RazaoSocial"));
        links->fieldByName(QStringLiteral("ValorPago"))->setAsFloat(text::roundMoney(p.fieldByName(QStringLiteral("Valor"))->asFloat()));
        links->post();
        for (QLineEdit *e : {Edit_FilialCP, Edit_DocumentoCP, Edit_OrdemCP, Edit_SequenciaCP})
            e->clear();
        // The history line is added after the link has been posted, so an error while building the
        // link leaves no line about it.
        m_operacoes->IncluiHistoricoDoCheque(historicoDoVinculo(textoDe(&p, "Chave"), ord), QLatin1String(tipo::Sistema));
    });
    // A return inside the lambda leaves only the lambda, so these defaults are also set after "not
    // found" and after a duplicate. They are skipped only when one of the tests at the top ends
    // the method.
    Edit_OrdemCP->setText(QStringLiteral("001/001"));
    Edit_SequenciaCP->setText(QStringLiteral("001"));
}

// The counterpart for received cheques: the invoice must exist by number and series, and is linked
// under the user's company. No history line is written here, unlike in AdicionarPagamento.
void TForm_ChequeCadastro::AdicionarFatura()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active() || ch->isEmpty())
        return;
    if (Edit_Fatura->text().trimmed().isEmpty())
        return ui::showMessage(u8c("Informe o número da Fatura!"));
    if (Edit_Serie->text().trimmed().isEmpty())
        return ui::showMessage(u8c("Informe a série da Fatura!"));
    protegido([&] {
        ClientDataSet f;
        f.setRemoteServer(m_faturamento);
        f.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        f.setCommandText(QLatin1String(sql::FaturaDoVinculo));
        f.setParam(QStringLiteral("Fatura"), Edit_Fatura->text().trimmed());
        f.setParam(QStringLiteral("Serie"), Edit_Serie->text().trimmed());
        f.open();
        if (f.isEmpty())
            return ui::showMessage(u8c("Fatura inexistente!"));
        ClientDataSet *links = ch->fieldByName(QStringLiteral("SQLDataSet_ChequeFaturas"))->nestedDataSet();
        const QString empresa = shell::Config().Empresa.trimmed();
        // The order is always stored as "001/001", so the test compares with that constant. In
        // effect an invoice can be linked once per company, number and series.
        for (int i = 0; i < links->recordCount(); ++i)
            if (links->valueAt(i, links->fieldByName(QStringLiteral("Empresa"))).toString().trimmed() == empresa
                && links->valueAt(i, links->fieldByName(QStringLiteral("Fatura"))).toString().trimmed() == Edit_Fatura->text().trimmed()
                && links->valueAt(i, links->fieldByName(QStringLiteral("SerieDaFatura"))).toString().trimmed() == Edit_Serie->text().trimmed()
                && links->valueAt(i, links->fieldByName(QStringLiteral("Ordem"))).toString().trimmed() == QLatin1String("001/001")) {
                ui::messageBox(u8c("Documento já cadastrado para recebimento!"), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
                return;
            }
        if (!ch->isEditing())
            ch->edit();
        links->append();
        links->fieldByName(QStringLiteral("IdCheque"))->setValue(ch->fieldByName(QStringLiteral("IDCheque"))->isNull() ? QVariant(0)
                                                                 : ch->fieldByName(QStringLiteral("IDCheque"))->value());
        links->fieldByName(QStringLiteral("Empresa"))->setAsString(empresa);
        links->fieldByName(QStringLiteral("Fatura"))->setAsString(Edit_Fatura->text().trimmed());
        links->fieldByName(QStringLiteral("SerieDaFatura"))->setAsString(Edit_Serie->text().trimmed());
        links->fieldByName(QStringLiteral("Ordem"))->setAsString(QStringLiteral("001/001"));
        links->fieldByName(QStringLiteral("Cliente"))->setAsString(textoDe(&f, "RazaoSocial"));
        links->post();
        Edit_Fatura->clear();
        Edit_Serie->clear();
    });
}

// Removes the payment under the cursor, for MASTER only; others get no message. The cheque goes
// into edit, so the removal takes effect on the server with the next save and can be cancelled
// until then.
void TForm_ChequeCadastro::ExcluirPagamento()
{
    ClientDataSet *links = ClientDataSet_Cadastro->fieldByName(QStringLiteral("SQLDataSet_ChequeConta"))->nestedDataSet();
    if (!ehMaster() || links->isEmpty() || !ui::askYesNo(u8c("Deseja excluir este documento?")))
        return;
    protegido([&] {
        if (!ClientDataSet_Cadastro->isEditing())
            ClientDataSet_Cadastro->edit();
        links->remove();
    });
}

// Any user may remove an invoice link, which is the difference from the payments above. The
// removal likewise waits for the save.
void TForm_ChequeCadastro::ExcluirFatura()
{
    ClientDataSet *links = ClientDataSet_Cadastro->fieldByName(QStringLiteral("SQLDataSet_ChequeFaturas"))->nestedDataSet();
    if (links->isEmpty() || !ui::askYesNo(u8c("Deseja excluir esta fatura?")))
        return;
    protegido([&] {
        if (!ClientDataSet_Cadastro->isEditing())
            ClientDataSet_Cadastro->edit();
        links->remove();
    });
}

// Sends the chosen action to its method. Compensation and deletion have their own; the remaining
// actions are changes of state handled by m_operacoes with the typed reason.
void TForm_ChequeCadastro::ExecutaAcao()
{
    const std::optional<Acao> a = acaoDoTexto(ComboBox_Acao->currentText());
    if (!a || !ClientDataSet_Cadastro->active() || ClientDataSet_Cadastro->isEmpty())
        return;
    if (*a == Acao::Baixar)
        return Baixar();
    if (*a == Acao::Excluir) {
        Deletar();
        ClientDataSet_Pesquisa->close();
        return;
    }
    // The id is kept beforehand because AbreCheque closes the dataset. The cheque is read again
    // only if the state really changed, so a refused action leaves the screen as it was.
    const qint64 id = ClientDataSet_Cadastro->fieldByName(QStringLiteral("IDCheque"))->asLargeInt();
    bool mudou = false;
    protegido([&] { mudou = m_operacoes->AlteraSituacaoDoCheque(*a, Memo_Motivo->toPlainText()); });
    if (mudou)
        AbreCheque(id);
    HabilitaBotoes(!ClientDataSet_Cadastro->isEditing());
}

// Sets the compensation date and state, adds a history line and saves at once. Confirmar checks
// the whole cheque, so one with incomplete data stays in edit, with the new date and state not yet
// sent.
void TForm_ChequeCadastro::Baixar()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active() || ch->isEmpty())
        return;
    const bool compensado = textoDe(ch, "Situacao") == QLatin1String(situacao::Compensado);
    // Stays empty on a first compensation. A filled value tells historicoDaBaixa that an earlier
    // date is being replaced.
    std::optional<QDate> antes;
    if (compensado) {
        antes = ch->fieldByName(QStringLiteral("DataDeCompensacao"))->asDate();
        if (!ui::askYesNo(u8c("Esse cheque já foi compensado em ") + antes->toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\r')
                          + u8c("Tem certeza que deseja alterar a data da compensação? ")))
            return;
    }
    const QDate data = DateEdit_Compensacao->date();
    if (!data.isValid())
        return ui::showMessage(u8c("Informe a Data Da Compensação do Cheque!"));
    protegido([&] {
        if (!ch->isEditing())
            ch->edit();
        ch->fieldByName(QStringLiteral("DataDeCompensacao"))->setAsDateTime(QDateTime(data, QTime(0, 0)));
        ch->fieldByName(QStringLiteral("Situacao"))->setAsString(QLatin1String(situacao::Compensado));
        // The line needs the old date, the new one and the day of the operation. That day comes
        // from m_operacoes->agora(), not straight from the workstation's clock here.
        m_operacoes->IncluiHistoricoDoCheque(historicoDaBaixa(antes, data, m_operacoes->agora().date()), QLatin1String(tipo::Sistema));
    });
    Confirmar();
}

// Deletes on the server with a call of its own, outside Confirmar, so it is final as soon as it
// succeeds.
void TForm_ChequeCadastro::Deletar()
{
    ClientDataSet *ch = ClientDataSet_Cadastro;
    if (!ch->active() || ch->isEmpty() || ch->fieldByName(QStringLiteral("IDCheque"))->isNull()) {
        ui::messageBox(u8c("Não há nenhum Cheque selecionado para Deleção"), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // The record page is brought up before the question, so the user sees the cheque concerned.
    // Coming from the search page, this can make the page handler load the cheque under the list's
    // cursor.
    pageControl()->setCurrentIndex(1);
    if (!ui::askYesNo(u8c("Deseja excluir este Cheque?")))
        return;
    // Read after the page change on purpose of order: that change may have loaded another cheque,
    // and the id must be that of the cheque now on the screen.
    const qint64 id = ch->fieldByName(QStringLiteral("IDCheque"))->asLargeInt();
    QString motivo;
    bool ok = false;
    protegido([&] {
        // The second argument goes by reference and brings back the server's reason for a refusal.
        // If the call yields no result, ok stays false and the list is left alone.
        ok = m_faturamento->appServer().call(QStringLiteral("DeleteCheque"), {remote::Arg(id), remote::Arg::ref(motivo)}).toBool();
    });
    if (!ok) {
        if (!motivo.isEmpty())
            ui::showMessage(motivo);
        return;
    }
    // Id 0 empties the register, so the deleted cheque cannot be edited further.
    AbreCheque(0);
    // The search is repeated only if the deleted cheque was in the list.
    if (ClientDataSet_Pesquisa->active() && ClientDataSet_Pesquisa->locate(QStringLiteral("IdCheque"), id))
        protegido([this] { Pesquisar(); });
}

void TForm_ChequeCadastro::AdicionarImagem(const QString &arquivo)
{
    m_operacoes->AdicionaImagem(arquivo);
    mostraFoto();
}

void TForm_ChequeCadastro::RemoverImagem()
{
    m_operacoes->RemoveImagem();
    mostraFoto();
}

// A null image clears the label. Otherwise the picture is fitted to the label's present size with
// its proportions kept; the scaling happens when it is drawn here, not on a later resize.
void TForm_ChequeCadastro::mostraFoto()
{
    const QImage i = m_operacoes->imagem();
    Image_Foto->setPixmap(i.isNull() ? QPixmap() : QPixmap::fromImage(i).scaled(Image_Foto->size(), Qt::KeepAspectRatio));
}

// Returns true when the key has been dealt with and false to let it go on to others.
bool TForm_ChequeCadastro::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Space && DBGrid_Pesquisa->hasFocus()) {
        // With the list focused, Space alone switches one mark, while Ctrl or Shift acts on the
        // whole list: Shift passes true and Ctrl false. Another combination is not taken.
        if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier)
            pagamento::marcaCadaCheque(ClientDataSet_Pesquisa, modifiers == Qt::ShiftModifier);
        else if (modifiers == Qt::NoModifier)
            pagamento::alternaMarcaDoCheque(ClientDataSet_Pesquisa);
        else
            return false;
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if (key == Qt::Key_F8) {
        // F8 deletes only a saved cheque that is not being edited; a new record or one with an
        // open edit gets the message.
        if (ClientDataSet_Cadastro->active() && !ClientDataSet_Cadastro->isEmpty() && !ClientDataSet_Cadastro->isEditing()
            && !ClientDataSet_Cadastro->fieldByName(QStringLiteral("IDCheque"))->isNull())
            Deletar();
        else
            ui::messageBox(u8c("Não há nenhum Cheque selecionado para Deleção"), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return true;
    }
    // The grid with the focus decides what Delete removes. With the focus elsewhere the key is
    // passed on, so it still erases text in an edit box.
    if (key == Qt::Key_Delete) {
        if (DBGrid_Pagamentos->hasFocus()) {
            ExcluirPagamento();
            return true;
        }
        if (DBGrid_Faturas->hasFocus()) {
            ExcluirFatura();
            return true;
        }
        if (DBGrid_Historico->hasFocus()) {
            // the system's lines are deleted by MASTER alone; the refusal is silent
            ClientDataSet *h = ClientDataSet_Cadastro->fieldByName(QStringLiteral("SQLDataSet_ChequeObservacao"))->nestedDataSet();
            // Returning true swallows the key, so the line stays. For a line that may be deleted
            // the method falls through to false and leaves the deletion to the normal handling of
            // the key.
            if (h->isEmpty() || (textoDe(h, "Tipo") == QLatin1String(tipo::Sistema) && !ehMaster()))
                return true;
        }
    }
    return false;
}

// Ties each screen name to a factory, so a form is built only when its factory is called. The
// names are lookup keys and must match the text used to open the screen.
void registraTelasDosCheques()
{
    ui::registerScreen(QStringLiteral("TForm_ChequeCadastro"), [] { return new TForm_ChequeCadastro; });
    ui::registerScreen(QStringLiteral("TForm_Cheques"), [] { return new TForm_Cheques; });
    ui::registerScreen(QStringLiteral("TForm_CadastroChequeTaloes"), [] { return new TForm_CadastroChequeTaloes; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeCheques"), [] { return new TForm_RelatorioDeCheques; });
}

} // namespace cv::finance::cheques
