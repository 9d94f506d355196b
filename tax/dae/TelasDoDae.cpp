/*
 * Keeps the revenue codes and lets users enter, find, pay, reverse and cancel DAEs. In
 * TForm_InclusaoDae the dataset ClientDataSet_DAE is the centre: abreDae reopens it with another
 * statement for each purpose, and its state and scroll signals drive mostraSituacao, which decides
 * the panels on view. A new row goes from Novo through PesquisarCTe, which fills it from the CT-e,
 * to Confirmar, which sends it. Payment, reversal and cancellation take another road: a server
 * method changes the DAE first, and atualizaLinha then repeats the result in the local row.
 */
#include "tax/dae/TelasDoDae.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"
#include "tax/dae/ConsultasDoDae.h"
#include "tax/carriers/TelasDosCarreteiros.h"
#include "tax/dae/RelatorioDae.h"
#include "tax/icms/ListaCnpj.h"
#include "tax/icms/TelaDoResumoDeIcms.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::tax::dae {

using data::ClientDataSet;

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }

// Gives an empty text for a null, closed or empty dataset and for an absent column, so callers can
// compare without checking first; they can't tell these cases from a blank value. The trim lets a
// padded status equal constants such as PAGO.
QString valorDe(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// A free function because the base class takes the finished configuration: it has to exist before
// any member of TForm_CodigoReceita does.
ui::RegisterConfig configuracaoDosCodigos(remote::ConnectionBroker *faturamento)
{
    ui::RegisterConfig c;
    c.objectName = u8("Form_CodigoReceita");
    c.caption = u8("Códigos da Receita");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(u8("ClientDataSet_CodigoDaReceita"));
    c.connection = faturamento;
    c.provider = QLatin1String(ProviderCodigoDaReceita);
    c.commandText = QLatin1String(CodigosDaReceita);
    c.captions.cadastro = u8("Manutenção");
    c.waitMessage = u8("Aguarde! Pesquisando Códigos da Receita");
    c.columns = {{u8("CodigoDaReceita"), u8("Código"), 80, {}}, {u8("Descricao"), u8("Descrição"), 380, {}}};
    c.fields = {ui::editField("CodigoDaReceita", "Código"), ui::editField("Descricao", "Descrição")};
    return c;
}

// A look-up of the register: a named statement of the read-only consult provider.
data::DataPacket consultaDoDae(remote::ConnectionBroker *b, const char *sql, const data::Params &params)
{
    // The statement must be one of the constants the consult provider knows, with a value for each
    // of its placeholders. Only the rows come back, so nothing read here can be edited and sent to
    // the server.
    data::OpenRequest r;
    r.provider = QLatin1String(ProviderConsultaDae);
    r.commandText = QLatin1String(sql);
    r.params = params;
    return b->open(r).packet;
}

// The nested invoices of the current DAE, or the CT-e's invoices while a new one is typed.
void ligaGrade(QTableView *g, ClientDataSet *ds)
{
    // Swaps the dataset under the existing model, so the grid's columns stay as they were defined.
    // A null dataset leaves the grid without a source.
    if (auto *m = qobject_cast<data::DataSetModel *>(g->model()))
        m->setDataSet(ds);
}

}  // namespace

TForm_CodigoReceita::TForm_CodigoReceita(remote::ConnectionBroker *faturamento, QWidget *parent)
    : RegisterScreen(configuracaoDosCodigos(shell::brokerDaTela(faturamento, u8("Faturamento"))), parent)
{
    ClientDataSet_CodigoDaReceita = dataSet();
    setFirstEdit(control(u8("CodigoDaReceita")));
    // the code is stored as six digits; a text that is no number is not sent
    ClientDataSet_CodigoDaReceita->beforePost = [](ClientDataSet &ds) {
        // Runs before each post of a code, so new and changed rows get the same form: "12" is
        // stored as "000012". An exception from here stops the post and names the field at fault.
        data::Field *f = ds.fieldByName(u8("CodigoDaReceita"));
        const QString typed = f->asString().trimmed();
        // The empty test is needed because all_of is true for an empty text. Comparing with '0' to
        // '9' accepts ASCII digits only, where QChar::isDigit would also take digits of other
        // scripts.
        const bool digitos = !typed.isEmpty() && std::all_of(typed.cbegin(), typed.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        // Throwing the conversion error here sends a text with letters and a failure inside
        // IncrementaComZeros to the same handler, which gives one message for both.
        try {
            if (!digitos)
                throw shell::ErroDeConversao("not a number");
            f->setValue(shell::IncrementaComZeros(typed, 0, 6));
        } catch (const shell::ErroDeConversao &) {
            throw data::DataSetError(u8("'%1' não é um número inteiro válido").arg(typed), u8("CodigoDaReceita"));
        }
    };
}

// The order of construction matters: datasets come before the controls bound to them, controls
// before the connections, and the first abreDae after the invoice grid it links. The branches, the
// revenue codes and the server's date are fetched at the end, so creating the screen already needs
// both connections.
TForm_InclusaoDae::TForm_InclusaoDae(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, u8("Faturamento"))), m_licenca(shell::brokerDaTela(licenca, u8("Licenca")))
{
    setObjectName(u8("Form_InclusaoDae"));
    setWindowTitle(u8("Inclusão e Manutenção de DAE (Documento de Arrecadação Estadual)"));
    // Closing deletes the screen along with its child objects, so it has to be created with new,
    // as the registry's factory does, and no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    // Of the four datasets only this one is posted to and sent with applyUpdates. The other three
    // use the consult provider and just supply the CT-e, its invoices and the revenue codes.
    ClientDataSet_DAE = registers::novoDataSet(this, "ClientDataSet_DAE", m_faturamento, QLatin1String(ProviderDae), QLatin1String(DaeVazio));
    ClientDataSet_CTe = registers::novoDataSet(this, "ClientDataSet_CTe", m_faturamento, QLatin1String(ProviderConsultaDae), QLatin1String(CTeDoDae));
    ClientDataSet_NotaFiscal =
        registers::novoDataSet(this, "ClientDataSet_NotaFiscal", m_faturamento, QLatin1String(ProviderConsultaDae), QLatin1String(NotasDoDae));
    ClientDataSet_CodigoDaReceita = registers::novoDataSet(this, "ClientDataSet_CodigoDaReceita", m_faturamento, QLatin1String(ProviderConsultaDae),
                                                           QLatin1String(CodigosDaReceita));
    // the CT-e's columns ride along for the screen; the server fills the key and the state
    ClientDataSet_DAE->afterOpen = [](ClientDataSet &d) {
        // Novo sets no Situacao, so a field still marked required would make post refuse the row.
        // The settings sit in afterOpen because abreDae closes and reopens the dataset, and they
        // must be applied to the fields each time.
        for (int i = 0; i < d.fieldCount(); ++i)
            d.field(i)->setRequired(false);
        for (const char *valor : {"ValorDaDAE", "ValorDaNota", "FreteTotal"})
            if (data::Field *f = d.findField(QLatin1String(valor)))
                f->setDisplayFormat(u8("0.00"));
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(u8("ToolBar_Dae"));
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(u8(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    QToolButton *primeiro = botao("ToolButton_Primeiro", "Primeiro");
    QToolButton *anterior = botao("ToolButton_Anterior", "F9 ");
    QToolButton *proximo = botao("ToolButton_Proximo", "F10 ");
    QToolButton *ultimo = botao("ToolButton_Ultimo", "Ultimo");
    ToolButton_Novo = botao("ToolButton_Novo", "&Novo F5");
    ToolButton_Deletar = botao("ToolButton_Deletar", "&Deletar  F8 ");
    ToolButton_Confirmar = botao("ToolButton_Confirmar", "&Confirmar F6 ");
    ToolButton_Cancelar = botao("ToolButton_Cancelar", "&Cancelar F7 ");
    QToolButton *fechar = botao("ToolButton_Fechar", "&Fechar");
    botao("ToolButton_Ajuda", "Ajuda");
    v->addWidget(barra);

    const auto listaDeFiliais = [&](QWidget *pai, const char *nome) {
        auto *c = new QComboBox(pai);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    Panel_CTe = new QGroupBox(u8("CT-e"), this);
    Panel_CTe->setObjectName(u8("Panel_CTe"));
    auto *pc = new QHBoxLayout(Panel_CTe);
    ComboBox_Filial = listaDeFiliais(Panel_CTe, "ComboBox_Filial");
    Edit_CTe = new QLineEdit(Panel_CTe);
    Edit_CTe->setObjectName(u8("Edit_CTe"));
    BitBtn_Pesquisa = new QPushButton(u8("Pesquisar"), Panel_CTe);
    BitBtn_Pesquisa->setObjectName(u8("BitBtn_Pesquisa"));
    pc->addWidget(new QLabel(u8("Filial"), Panel_CTe));
    pc->addWidget(ComboBox_Filial);
    pc->addWidget(new QLabel(u8("CT-e"), Panel_CTe));
    pc->addWidget(Edit_CTe);
    pc->addWidget(BitBtn_Pesquisa);
    pc->addStretch();
    v->addWidget(Panel_CTe);

    // the CT-e as the DAE shows it, read only
    auto *gCte = new QGroupBox(u8("Dados Do CT-e"), this);
    auto *gc = new QGridLayout(gCte);
    int linha = 0, coluna = 0;
    // Places a label and a field in a grid of eight columns: the label takes one, the field takes
    // largura. In the first row the three calls take 2, 4 and 2 columns, which fills it exactly.
    const auto mostra = [&](const char *campo, const char *rotulo, int largura = 1) {
        auto *e = new ui::DBEdit(gCte);
        e->setObjectName(u8("DBEdit_") + QLatin1String(campo));
        e->setDataField(ClientDataSet_DAE, QLatin1String(campo));
        // The values can be read but not typed, and without a focus policy the Tab key passes them
        // by on the way to the fields of the DAE itself.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMinimumWidth(QByteArray(campo).startsWith("Cnpj") || QByteArray(campo).startsWith("Data") ? 140 : 60);
        // Wraps when the pair would pass column 8. Setting coluna = 8 between calls uses this to
        // force a new row, since 8 + 1 + 1 is 10; after a row that is already full it changes
        // nothing.
        if (coluna + 1 + largura > 8) {
            ++linha;
            coluna = 0;
        }
        gc->addWidget(new QLabel(u8(rotulo), gCte), linha, coluna);
        gc->addWidget(e, linha, coluna + 1, 1, largura);
        coluna += 1 + largura;
        return e;
    };
    mostra("CnpjRemetente", "Remetente");
    mostra("Remetente", "", 3);
    mostra("Conhecimento", "CT-e");
    coluna = 8;
    mostra("DataDeEmissao", "Emissão");
    mostra("CifFob", "Tipo de Frete");
    mostra("ValorDaNota", "Valor NF-e");
    mostra("FreteTotal", "Valor CT-e");
    coluna = 8;
    mostra("DataDepagto", "Pagto");
    coluna = 8;
    mostra("CnpjDestinatario", "Destinatário");
    mostra("Destinatario", "", 3);
    mostra("TipoDeEndereco", "Tipo");
    coluna = 8;
    mostra("Endereco", "Endereço", 3);
    mostra("Numero", "Número");
    mostra("Bairro", "Bairro");
    coluna = 8;
    mostra("Cidade", "Cidade");
    mostra("Uf", "UF");
    mostra("Cep", "CEP");
    coluna = 8;
    mostra("Nome", "Contato");
    mostra("Contato", "", 3);
    v->addWidget(gCte);
    auto *gNotas = new QGroupBox(u8("Notas Fiscais"), this);
    auto *gn = new QVBoxLayout(gNotas);
    // Starts without a dataset; ligaNotas later chooses between the invoices nested in the DAE and
    // those read for a CT-e.
    DBGrid_NotasFiscais = registers::novaGrade(gNotas, "DBGrid_NotasFiscais", nullptr,
                                               {{u8("NotaFiscal"), u8("NF-e"), 100, {}}, {u8("Volumes"), u8("Volumes"), 70, {}},
                                                {u8("Peso"), u8("Peso"), 80, u8("0.00")}, {u8("ValorDaNota"), u8("Valor da NF-e"), 100, u8("###,##0.00")}});
    DBGrid_NotasFiscais->setMaximumHeight(110);
    gn->addWidget(DBGrid_NotasFiscais);
    v->addWidget(gNotas);

    auto *gLanc = new QGroupBox(u8("Lançamento do DAE"), this);
    auto *gl = new QHBoxLayout(gLanc);
    auto *campos = new QFormLayout;
    DBLookupComboBox_CodigoDaReceita = new ui::DBLookupComboBox(gLanc);
    DBLookupComboBox_CodigoDaReceita->setObjectName(u8("DBLookupComboBox_CodigoDaReceita"));
    // Writes the chosen code into the DAE row. The list it offers is attached later, once the
    // codes have been opened.
    DBLookupComboBox_CodigoDaReceita->setDataField(ClientDataSet_DAE, u8("CodigoDaReceita"));
    const auto edita = [&](const char *campo, const char *rotulo) {
        auto *e = new ui::DBEdit(gLanc);
        e->setObjectName(u8("DBEdit_") + QLatin1String(campo));
        e->setDataField(ClientDataSet_DAE, QLatin1String(campo));
        campos->addRow(u8(rotulo), e);
        return e;
    };
    campos->addRow(u8("Código da Receita"), DBLookupComboBox_CodigoDaReceita);
    edita("ValorDaDAE", "Valor do DAE");
    edita("IdentificacaoDaDAE", "Identificação DAE");
    edita("InstituicaoDepagamento", "Instituição Pagto");
    DBEdit_Observacao = edita("InformacaoComplementar", "Observação");
    DBEdit_Emissao = edita("Emissao", "Emissão do DAE");
    gl->addLayout(campos, 2);

    GroupBox_Manutencao = new QGroupBox(u8("Manutenção do DAE"), gLanc);
    GroupBox_Manutencao->setObjectName(u8("GroupBox_Manutencao"));
    auto *gm = new QVBoxLayout(GroupBox_Manutencao);
    ComboBox_TipoDeManutencao = new QComboBox(GroupBox_Manutencao);
    ComboBox_TipoDeManutencao->setObjectName(u8("ComboBox_TipoDeManutencao"));
    // The position of each entry is used as the page number of the stack below: 0 payment, 1
    // reversal, 2 cancellation.
    ComboBox_TipoDeManutencao->addItems({u8("Efetuar Pagamento"), u8("Estornar Pagamento"), u8("Cancelar DAE")});
    gm->addWidget(new QLabel(u8("Tipo de Manutenção"), GroupBox_Manutencao));
    gm->addWidget(ComboBox_TipoDeManutencao);
    auto *paineis = new QStackedWidget(GroupBox_Manutencao);
    Panel_Pagamento = new QWidget(paineis);
    Panel_Pagamento->setObjectName(u8("Panel_Pagamento"));
    auto *pp = new QHBoxLayout(Panel_Pagamento);
    DateEdit_Pagamento = new ui::DateEdit(Panel_Pagamento);
    DateEdit_Pagamento->setObjectName(u8("DateEdit_Pagamento"));
    Button_Pagar = new QPushButton(u8("Pagar"), Panel_Pagamento);
    Button_Pagar->setObjectName(u8("Button_Pagar"));
    pp->addWidget(new QLabel(u8("Data pagamento"), Panel_Pagamento));
    pp->addWidget(DateEdit_Pagamento);
    pp->addWidget(Button_Pagar);
    Panel_Estorno = new QWidget(paineis);
    Panel_Estorno->setObjectName(u8("Panel_Estorno"));
    auto *pe = new QHBoxLayout(Panel_Estorno);
    Label_PagoEm = new QLabel(Panel_Estorno);
    Label_PagoEm->setObjectName(u8("Label_PagoEm"));
    Button_Estornar = new QPushButton(u8("Estornar"), Panel_Estorno);
    Button_Estornar->setObjectName(u8("Button_Estornar"));
    pe->addWidget(new QLabel(u8("Pago em "), Panel_Estorno));
    pe->addWidget(Label_PagoEm);
    pe->addWidget(Button_Estornar);
    Panel_Cancelamento = new QWidget(paineis);
    Panel_Cancelamento->setObjectName(u8("Panel_Cancelamento"));
    auto *pk = new QHBoxLayout(Panel_Cancelamento);
    Button_Cancelar = new QPushButton(u8("Cancelar"), Panel_Cancelamento);
    Button_Cancelar->setObjectName(u8("Button_Cancelar"));
    pk->addWidget(Button_Cancelar);
    pk->addStretch();
    // The pages are added in the order of the combo box entries. A different order would show, for
    // instance, the reversal button under the payment entry.
    for (QWidget *p : {Panel_Pagamento, Panel_Estorno, Panel_Cancelamento})
        paineis->addWidget(p);
    gm->addWidget(paineis);
    gm->addStretch();
    gl->addWidget(GroupBox_Manutencao, 1);
    v->addWidget(gLanc);

    auto *gPesq = new QGroupBox(u8("Pesquisar DAE"), this);
    auto *gp = new QHBoxLayout(gPesq);
    ComboBox_Filial2 = listaDeFiliais(gPesq, "ComboBox_Filial2");
    Edit_CTe2 = new QLineEdit(gPesq);
    Edit_CTe2->setObjectName(u8("Edit_CTe2"));
    BitBtn_Pesquisa2 = new QPushButton(u8("Pesquisar"), gPesq);
    BitBtn_Pesquisa2->setObjectName(u8("BitBtn_Pesquisa2"));
    gp->addWidget(new QLabel(u8("Filial"), gPesq));
    gp->addWidget(ComboBox_Filial2);
    gp->addWidget(new QLabel(u8("CT-e"), gPesq));
    gp->addWidget(Edit_CTe2);
    gp->addWidget(BitBtn_Pesquisa2);
    gp->addStretch();
    v->addWidget(gPesq);
    v->addStretch();

    connect(primeiro, &QToolButton::clicked, this, [this] { ClientDataSet_DAE->first(); });
    connect(anterior, &QToolButton::clicked, this, [this] { ClientDataSet_DAE->prior(); });
    connect(proximo, &QToolButton::clicked, this, [this] { ClientDataSet_DAE->next(); });
    connect(ultimo, &QToolButton::clicked, this, [this] { ClientDataSet_DAE->last(); });
    connect(ToolButton_Novo, &QToolButton::clicked, this, &TForm_InclusaoDae::Novo);
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, &TForm_InclusaoDae::Confirmar);
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, [this] {
        if (ClientDataSet_DAE->isEditing())
            ClientDataSet_DAE->cancel();
    });
    connect(ToolButton_Deletar, &QToolButton::clicked, this, [this] {
        ClientDataSet *d = ClientDataSet_DAE;
        if (!d->active() || d->isEmpty() || !ui::askYesNo(u8("Deseja excluir esse registro?")))
            return;
        try {
            // An unfinished edit is dropped first, so that the deletion is the change being sent
            // and not a half-typed row.
            if (d->isEditing())
                d->cancel();
            d->remove();
            // applyUpdates returns the number of rows refused. Withdrawing the change brings the
            // row back on screen; left in the log, the deletion would be sent again with the next
            // confirmation.
            if (d->applyUpdates(0) > 0)
                d->cancelUpdates();
        } catch (const std::exception &e) {
            d->cancelUpdates();
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    connect(fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Pesquisa, &QPushButton::clicked, this, &TForm_InclusaoDae::PesquisarCTe);
    connect(BitBtn_Pesquisa2, &QPushButton::clicked, this, &TForm_InclusaoDae::PesquisarDae);
    connect(Button_Pagar, &QPushButton::clicked, this, &TForm_InclusaoDae::Pagar);
    connect(Button_Estornar, &QPushButton::clicked, this, &TForm_InclusaoDae::Estornar);
    connect(Button_Cancelar, &QPushButton::clicked, this, &TForm_InclusaoDae::CancelarDae);
    connect(ComboBox_TipoDeManutencao, &QComboBox::currentIndexChanged, paineis, &QStackedWidget::setCurrentIndex);
    // Both signals are needed: starting or cancelling an insert changes the state, while moving
    // between rows changes only the current record, and with it the payment date shown.
    connect(ClientDataSet_DAE, &ClientDataSet::stateChanged, this, &TForm_InclusaoDae::mostraSituacao);
    connect(ClientDataSet_DAE, &ClientDataSet::scrolled, this, &TForm_InclusaoDae::mostraSituacao);
    // leaving the observation of a new DAE stores it and starts the next one
    ui::onFieldExit(DBEdit_Observacao, [this] {
        // Leaving the observation of an existing DAE must not store anything, so only a row being
        // inserted goes on.
        if (ClientDataSet_DAE->state() != data::DataSetState::Insert)
            return;
        Confirmar();
        // Confirmar returns no result, so the state is asked again. Still in Insert, the row was
        // not posted, and calling Novo would cancel what the user typed.
        if (ClientDataSet_DAE->state() != data::DataSetState::Insert)
            Novo();
    }, {ToolButton_Cancelar});

    // The statement leaves out the branch bound to it, so FR appears in neither list. Entries have
    // the form code, dash, Sigla, and the searches and Novo read the first two characters, so the
    // code must stay in front.
    for (QComboBox *c : {ComboBox_Filial, ComboBox_Filial2})
        for (const data::Row &r :
             consultaDoDae(m_faturamento, FiliaisDoDae, {data::Param{u8("Filial"), u8("FR")}}).rows)
            c->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    // Opens a set without rows so that the fields exist: the bound controls find their columns and
    // Novo has something to append to.
    abreDae(DaeVazio, {});
    // A failure to read the codes is shown but does not stop the screen; DAEs can still be
    // searched, with no codes to choose from.
    try {
        ClientDataSet_CodigoDaReceita->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    DBLookupComboBox_CodigoDaReceita->setListSource(ClientDataSet_CodigoDaReceita, u8("CodigoDaReceita"), u8("Descricao"));
    // decided: the payment picker starts on the server's date
    DateEdit_Pagamento->setDate(m_licenca->appServer().call(u8("DataDoServidor")).toDate());
    ComboBox_TipoDeManutencao->setCurrentIndex(0);
    mostraSituacao();
}

void TForm_InclusaoDae::abreDae(const char *sql, std::initializer_list<std::pair<const char *, QString>> params)
{
    // Close, clear, new text, new values, open: the order matters. Values left from the last
    // statement, such as the Conhecimento of a search, have no placeholder in the next one. A
    // failed open is reported here and not passed on, so callers have to look at active()
    // afterwards.
    ClientDataSet *d = ClientDataSet_DAE;
    d->close();
    d->params().clear();
    d->setCommandText(QLatin1String(sql));
    for (const auto &[nome, valor] : params)
        d->setParam(QLatin1String(nome), valor);
    try {
        // The wait notice lives in the try block, so it is gone before the catch shows its
        // message.
        shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando DAE"));
        d->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Must follow the open, since the nested invoices belong to the fields just created. After a
    // failed open it takes the old source away from the grid.
    ligaNotas(true);
}

void TForm_InclusaoDae::ligaNotas(bool doDae)
{
    // Without an open DAE or without the nested column the result is null and the grid stays
    // blank. With doDae false the nested set is not looked at, because a row still being typed has
    // its invoices in ClientDataSet_NotaFiscal.
    data::Field *f = doDae && ClientDataSet_DAE->active() ? ClientDataSet_DAE->findField(u8("SQLDataSet_NFe")) : nullptr;
    ligaGrade(DBGrid_NotasFiscais, doDae ? (f ? f->nestedDataSet() : nullptr) : ClientDataSet_NotaFiscal);
}

void TForm_InclusaoDae::mostraSituacao()
{
    // Derives the panels from the dataset alone, so it can be called at any time and as often as
    // needed. The CT-e search shows only during an insert and the maintenance box only on an
    // existing row, so a DAE not yet stored can't be paid or cancelled; with no rows, both are
    // hidden.
    const data::DataSetState st = ClientDataSet_DAE->state();
    const bool inserindo = st == data::DataSetState::Insert;
    Panel_CTe->setVisible(inserindo);
    GroupBox_Manutencao->setVisible(!inserindo && ClientDataSet_DAE->active() && !ClientDataSet_DAE->isEmpty());
    Label_PagoEm->setText(valorDe(ClientDataSet_DAE, "DataDepagto"));
}

void TForm_InclusaoDae::Novo()
{
    ClientDataSet *d = ClientDataSet_DAE;
    // The set is closed if the last open failed; append needs it open.
    if (!d->active())
        abreDae(DaeVazio, {});
    if (d->isEditing())
        d->cancel();
    // The grid is switched to the separate invoice set and that set is closed, so the invoices of
    // the previous CT-e don't stand beside the new row.
    ligaNotas(false);
    ClientDataSet_NotaFiscal->close();
    d->append();
    Edit_CTe->clear();
    Edit_CTe->setFocus();
    // An entry such as "01-ABC" gives "01". The branch is the one selected at this moment; the row
    // keeps it until it is set again.
    d->fieldByName(u8("Filial"))->setValue(ComboBox_Filial->currentText().left(2));
    // a placeholder: the server hands out the branch's next number when the row is stored
    d->fieldByName(u8("Lancamento"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000000));
    // Proposes the code on the current row of the revenue codes, or an empty text when they could
    // not be read.
    d->fieldByName(u8("CodigoDaReceita"))->setValue(valorDe(ClientDataSet_CodigoDaReceita, "CodigoDaReceita"));
    // The issue date comes from the server, so a wrong clock on the workstation doesn't matter;
    // the time is set to midnight.
    d->fieldByName(u8("Emissao"))->setValue(QDateTime(m_licenca->appServer().call(u8("DataDoServidor")).toDate(), QTime(0, 0)));
    mostraSituacao();
}

void TForm_InclusaoDae::Confirmar()
{
    ClientDataSet *d = ClientDataSet_DAE;
    if (!d->active())
        return;
    try {
        // what is still being typed belongs to the row (leaving "Observação" confirms)
        for (ui::DBEdit *e : findChildren<ui::DBEdit *>())
            if (e->holdsTypedValue())
                e->commit();
        // With nothing being edited there is no post, but changes already in the log are still
        // sent.
        if (d->isEditing())
            d->post();
        if (d->applyUpdates(0) > 0)
            return;   // the reconcile dialog showed the refusal
    } catch (const std::exception &e) {
        // The log is emptied before the message, so a row that failed isn't sent again with the
        // next confirmation.
        d->cancelUpdates();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    mostraSituacao();
}

bool TForm_InclusaoDae::numeroDoCTe(QLineEdit *e)
{
    // An empty field ends the search without a message; only text that is no number gets one.
    if (e->text().trimmed().isEmpty())
        return false;
    try {
        // The result is checked too, because numeroDaPesquisa may return text that isn't made of
        // digits only. Both kinds of failure reach the same handler, which clears the field for a
        // new try.
        const QString oito = shell::numeroDaPesquisa(e->text(), 8);
        if (oito.isEmpty() || !std::all_of(oito.cbegin(), oito.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
            throw shell::ErroDeConversao("not a number");
        // The converted number goes back into the field because the callers read their parameter
        // from there, not from a return value.
        e->setText(oito);
        return true;
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Utilize apenas número para este item"));
        e->clear();
        e->setFocus();
        return false;
    }
}

void TForm_InclusaoDae::PesquisarCTe()
{
    if (!numeroDoCTe(Edit_CTe))
        return;
    ClientDataSet *cte = ClientDataSet_CTe;
    // Closed before the new values are set, so that open runs the statement again for this CT-e.
    cte->close();
    cte->setParam(u8("FilialLancamento"), ComboBox_Filial->currentText().left(2));
    cte->setParam(u8("SerieDoConhecimento"), u8("UNI"));
    cte->setParam(u8("Conhecimento"), Edit_CTe->text());
    try {
        cte->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (cte->isEmpty()) {
        ui::showMessage(u8("CT-e não Cadastrado!"));
        Edit_CTe->setFocus();
        return;
    }
    // The CT-e was found by branch, series and number, but DAEs and invoices refer to it by
    // FilialLancamento and Controle, so these two are used from here on.
    const QString fl = valorDe(cte, "FilialLancamento"), ct = valorDe(cte, "Controle");
    const data::DataPacket aberto =
        consultaDoDae(m_faturamento, DaeAbertoDoCTe,
                      {data::Param{u8("FilialLancamento"), fl}, data::Param{u8("Controle"), ct}, data::Param{u8("Situacao"), QLatin1String(Aberto)}});
    if (!aberto.rows.isEmpty()) {
        // the CT-e's open DAE is maintained instead of a second one
        if (ClientDataSet_DAE->isEditing())
            ClientDataSet_DAE->cancel();
        // The values come in the column order of DaeAbertoDoCTe, Filial then Lancamento, and only
        // the first open DAE is taken. ABERTO is bound once more, so a DAE paid in the meantime
        // gives an empty set and not a paid one.
        abreDae(DaePorChave, {{"Filial", aberto.rows.first().value(0).toString().trimmed()},
                              {"Lancamento", aberto.rows.first().value(1).toString().trimmed()},
                              {"Situacao", QLatin1String(Aberto)}});
        mostraSituacao();
        DBEdit_Emissao->setFocus();
        return;
    }
    // A DAE not yet stored has no nested invoices, so those of the CT-e are read on their own and
    // put in the grid.
    ClientDataSet_NotaFiscal->close();
    ClientDataSet_NotaFiscal->setParam(u8("FilialLancamento"), fl);
    ClientDataSet_NotaFiscal->setParam(u8("Controle"), ct);
    ClientDataSet_NotaFiscal->open();
    ligaNotas(false);
    ClientDataSet *d = ClientDataSet_DAE;
    // Copies only into a row being inserted, so an existing DAE is never overwritten by another
    // CT-e. FilialLancamento and Controle tie the DAE to the CT-e; the rest fills the screen. A
    // name missing from the DAE is skipped, but each must be a column of CTeDoDae. With several
    // contacts the CT-e comes in several rows, and the first is used.
    if (d->state() == data::DataSetState::Insert)
        for (const char *campo : {"FilialLancamento", "Controle", "CnpjRemetente", "CnpjResponsavelPeloFrete", "CnpjDestinatario", "Remetente", "Tomador",
                                  "ValorDaNota", "FreteTotal", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep", "Contato",
                                  "Nome", "DataDeEmissao", "Conhecimento", "SerieDoConhecimento", "CifFob", "Destinatario"})
            if (data::Field *f = d->findField(QLatin1String(campo)))
                f->setValue(cte->fieldByName(QLatin1String(campo))->value());
    DBEdit_Emissao->setFocus();
}

void TForm_InclusaoDae::PesquisarDae()
{
    if (!numeroDoCTe(Edit_CTe2))
        return;
    // A row still being typed is given up before the search replaces the whole set.
    if (ClientDataSet_DAE->isEditing())
        ClientDataSet_DAE->cancel();
    // The status is the one to leave out: the statement compares with <>, so binding CANCELADO
    // keeps the open and the paid DAEs.
    abreDae(DaePorCTe, {{"FilialLancamento", ComboBox_Filial2->currentText().left(2)},
                        {"SerieDoConhecimento", u8("UNI")},
                        {"Conhecimento", Edit_CTe2->text()},
                        {"Situacao", QLatin1String(Cancelado)}});
    mostraSituacao();
    // A failed open returns from abreDae with the set closed, so that case is tested together with
    // a search that found nothing.
    if (!ClientDataSet_DAE->active() || ClientDataSet_DAE->isEmpty()) {
        ui::showMessage(u8("DAE não Cadastrado para este CT-e!"));
        Edit_CTe2->setFocus();
    }
}

// The state the server stored, shown without reading the DAE again.
void TForm_InclusaoDae::atualizaLinha(const QString &situacao, const QVariant &pagamento)
{
    ClientDataSet *d = ClientDataSet_DAE;
    d->edit();
    d->fieldByName(u8("Situacao"))->setValue(situacao);
    d->fieldByName(u8("DataDepagto"))->setValue(pagamento);
    d->post();
    // The server already holds these values. Merging the log marks the edit as stored; otherwise
    // the next applyUpdates would send the status and the date again as a change of the user's.
    d->mergeChangeLog();
    mostraSituacao();
}

namespace {

// One state change through its method: true once the server stored it; a refusal of the
// server's is shown as the screen's error message.
bool mudaNoServidor(remote::ConnectionBroker *b, const char *metodo, remote::Args args, const char *erro)
{
    try {
        QString recusa;
        // Added by reference as the last argument, so the server can write its reason there. A
        // refusal with a reason shows that text; one without it, or an exception, shows erro.
        args << remote::Arg::ref(recusa);
        if (b->appServer().call(QLatin1String(metodo), args).toBool())
            return true;
        ui::showMessage(recusa.isEmpty() ? u8(erro) : recusa);
    } catch (const std::exception &) {
        ui::showMessage(u8(erro));
    }
    return false;
}

}  // namespace

void TForm_InclusaoDae::Pagar()
{
    ClientDataSet *d = ClientDataSet_DAE;
    if (!d->active() || d->isEmpty())
        return;
    // Tests the row as last read, which spares a call for the plain cases; the server still has
    // its say in mudaNoServidor. Open DAEs can be paid or cancelled, paid ones can only be
    // reversed to open, and a cancelled one offers no way back.
    const QString sit = valorDe(d, "Situacao");
    if (sit == QLatin1String(Pago)) {
        ui::showMessage(u8("Este DAE já foi paga..."));
        return;
    }
    if (sit == QLatin1String(Cancelado)) {
        ui::showMessage(u8("Este DAE foi cancelado e não pode ser pago..."));
        return;
    }
    if (!ui::askYesNo(u8("Confirma o Pagamento desta DAE?")))
        return;
    const QDateTime data(DateEdit_Pagamento->date(), QTime(0, 0));
    if (!mudaNoServidor(m_faturamento, MetodoPagar, {valorDe(d, "Filial"), valorDe(d, "Lancamento"), data},
                        "houve um problema ao tentar pagar este DAE!"))
        return;
    // Reached only after the server accepted, so the screen doesn't show a payment that was
    // refused.
    atualizaLinha(QLatin1String(Pago), data);
    ui::showMessage(u8("Pagamento efetuado com sucesso!"));
}

void TForm_InclusaoDae::Estornar()
{
    ClientDataSet *d = ClientDataSet_DAE;
    if (!d->active() || d->isEmpty())
        return;
    // Only PAGO can be reversed, so open and cancelled DAEs get the same answer.
    if (valorDe(d, "Situacao") != QLatin1String(Pago)) {
        ui::showMessage(u8("Este DAE ainda não foi pago..."));
        return;
    }
    if (!ui::askYesNo(u8("Confirma o Estorno desta DAE?")))
        return;
    if (!mudaNoServidor(m_faturamento, MetodoEstornar, {valorDe(d, "Filial"), valorDe(d, "Lancamento")},
                        "houve um problema ao tentar estornar este DAE!"))
        return;
    // The null value clears the payment date, which also empties the "Pago em" label through
    // mostraSituacao.
    atualizaLinha(QLatin1String(Aberto), QVariant());
    ui::showMessage(u8("Pagamento estornado com sucesso!"));
}

void TForm_InclusaoDae::CancelarDae()
{
    ClientDataSet *d = ClientDataSet_DAE;
    if (!d->active() || d->isEmpty())
        return;
    const QString sit = valorDe(d, "Situacao");
    // A paid DAE has to go back to ABERTO through Estornar first, so a cancelled one doesn't keep
    // a payment.
    if (sit == QLatin1String(Pago)) {
        ui::showMessage(u8("Este DAE já foi pago, para cancelá-lo você deverá estornar o pagamento primeiro"));
        return;
    }
    if (sit == QLatin1String(Cancelado)) {
        ui::showMessage(u8("Este DAE já foi cancelado..."));
        return;
    }
    if (!ui::askYesNo(u8("Confirma o Cancelamento desta DAE?")))
        return;
    if (!mudaNoServidor(m_faturamento, MetodoCancelar, {valorDe(d, "Filial"), valorDe(d, "Lancamento")},
                        "houve um problema ao tentar canceladar este DAE!"))
        return;
    // decided: the row on screen shows the cancellation
    atualizaLinha(QLatin1String(Cancelado), QVariant());
    ui::showMessage(u8("Pagamento cancelado com sucesso!"));
}

void registraTelasDoDae()
{
    // The factories pass no brokers, so the constructors hand null and a connection name to
    // brokerDaTela. The calls below add the DAE list and the ICMS and carrier screens, so this
    // single function registers them all.
    ui::registerScreen(QStringLiteral("TForm_CodigoReceita"), [] { return new TForm_CodigoReceita; });
    ui::registerScreen(QStringLiteral("TForm_InclusaoDae"), [] { return new TForm_InclusaoDae; });
    registraListaDeDae();
    icms::registraResumoDeIcms();
    icms::registraListaCnpj();
    carreteiros::registraTelasDosCarreteiros();
}

}  // namespace cv::tax::dae
