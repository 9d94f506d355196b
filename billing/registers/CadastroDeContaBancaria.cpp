/*
 * Runs the screen for bank accounts and, on an added tab, the bank slip settings nested in each
 * account. The account's Banco drives the rest: a change calls BancoAlterado, which fills in the
 * bank's digit and name, and both it and a move to another account call ListasDoBanco, which
 * reopens the lists that depend on the bank. The company list follows the account, or the branch
 * just picked. New settings wait for the account to be saved, while a deletion is applied at once.
 */
#include "billing/registers/CadastroDeContaBancaria.h"

#include "billing/Consultas.h"
#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billing {

using registers::campo;
using registers::t;
using data::ClientDataSet;

namespace {

const QString Geral = QStringLiteral("DataSetProvider_Geral");

ui::RegisterConfig configuracaoDaConta(remote::ConnectionBroker *conexao)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CadastroDeContaBancaria");
    c.caption = t("Cadastro de Contas Bancária");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ContaBancaria"));
    c.connection = faturamento(conexao);
    c.provider = QLatin1String(consultas::ProviderContaBancaria);
    // The screen lists only accounts with Tipo BANCO. The afterNew handler in the constructor
    // writes the same value into a new account; without it the account would not meet this
    // condition when read again.
    c.commandText = QStringLiteral("Select * From CONTABANCARIA where Tipo='BANCO'");
    c.captions.cadastro = QStringLiteral("Conta Corrente");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Contas");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Conta ?");
    c.columns = {{QStringLiteral("CodigoDaConta"), t("Código"), 60, {}},
                 {QStringLiteral("Banco"), QStringLiteral("Banco"), 60, {}},
                 {QStringLiteral("Agencia"), t("Agência"), 80, {}},
                 {QStringLiteral("ContaCorrente"), QStringLiteral("Conta Corrente"), 100, {}},
                 {QStringLiteral("Descricao"), t("Descrição"), 300, {}}};
    ui::EditField email = ui::editField("EmailFactoring", "email Factoring", ui::EditKind::Text, {}, false);
    c.fields = {campo("CodigoDaConta", "Código"), campo("Banco", "Banco"), campo("DigitoDoBanco", "Dígito do Banco"),
                campo("Agencia", "Agência"), campo("DigitoDaAgencia", "Dígito da Agência"), campo("ContaCorrente", "Conta Corrente"),
                campo("DigitoDaContaCorrente", "Dígito da Conta Corrente"), campo("Descricao", "Descrição da Conta"),
                campo("Gerente", "Gerente"), campo("Fone", "Fone"), campo("Sacador", "Sacador"),
                campo("NumeroUltimoCheque", "Último Cheque"),
                campo("ChequeFormularioContinuo", "Form. Continuo", ui::EditKind::Combo, registers::simNao()),
                campo("ImpReciboNaFatura", "Imprime Recibo na Fatura", ui::EditKind::Combo, registers::simNao()), email};
    return c;
}

// Binds a combo on two sides: campo is the field of ds that takes the choice, while chave and
// mostra are columns of origem, the key stored and the text shown. Inside this function campo
// hides registers::campo.
ui::DBLookupComboBox *lista(QWidget *pai, const char *nome, ClientDataSet *ds, const char *campo, ClientDataSet *origem,
                            const char *chave, const char *mostra)
{
    auto *l = new ui::DBLookupComboBox(pai);
    l->setObjectName(QLatin1String(nome));
    l->setDataField(ds, QLatin1String(campo));
    l->setListSource(origem, QLatin1String(chave), QLatin1String(mostra));
    return l;
}

QToolButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    return b;
}

// Closing first makes the next open run the statement with the new value. RemoteError is left to
// the caller, so calls belong inside a try.
void reabre(ClientDataSet *ds, const QString &parametro, const QVariant &valor)
{
    ds->close();
    ds->setParam(parametro, valor);
    ds->open();
}

} // namespace

// The order matters: RegisterScreen is built first, then this body adds to its edit page. The
// lists exist before the combos that read them, and the dataset hooks come last, when the controls
// they use are in place.
TForm_CadastroDeContaBancaria::TForm_CadastroDeContaBancaria(remote::ConnectionBroker *conexao, QWidget *parent)
    : RegisterScreen(configuracaoDaConta(conexao), parent), ClientDataSet_ContaBancaria(dataSet())
{
    remote::ConnectionBroker *broker = faturamento(conexao);
    CodigoDadoPeloServidor(this, QStringLiteral("CodigoDaConta"));
    CompletaComZerosAoSair(this, QStringLiteral("Banco"));
    // The digit is not typed: BancoAlterado copies it from BANCO.
    if (QWidget *w = control(QStringLiteral("DigitoDoBanco")))
        w->setEnabled(false);
    if (auto *e = qobject_cast<QLineEdit *>(control(QStringLiteral("NumeroUltimoCheque"))))
        e->setMaxLength(8);

    // Empresa is read along with each branch so that FilialAlterada can find the company of the
    // branch without another query. Branch 'FR' is left out of the list.
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", broker, Geral,
                                                  QStringLiteral("Select Emp.Empresa, Fil.Filial, Fil.Sigla From  EMPRESA Emp, FILIAL Fil "
                                                                 "where Fil.Filial <> 'FR' and Emp.Empresa=Fil.Empresa"));
    // Holds just the company given in :P0, which ListasDoBanco and FilialAlterada set.
    ClientDataSet_Empresa = registers::novoDataSet(this, "ClientDataSet_Empresa", broker, Geral,
                                                   QStringLiteral("Select Empresa, RazaoSocial From EMPRESA where Empresa=:P0"));
    ClientDataSet_Carteira = registers::novoDataSet(this, "ClientDataSet_Carteira", broker, Geral,
                                                    QStringLiteral("Select * From BANCOCARTEIRA where Banco=:Banco"));
    ClientDataSet_Especie = registers::novoDataSet(this, "ClientDataSet_Especie", broker, Geral,
                                                   QStringLiteral("Select * From BANCOESPECIE where Banco=:Banco"));
    ClientDataSet_Instrucao = registers::novoDataSet(this, "ClientDataSet_Instrucao", broker, Geral,
                                                     QStringLiteral("Select * From BANCOINSTRUCAO where Banco=:Banco"));

    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    Label_NomeDoBanco = new QLabel(editPage());
    Label_NomeDoBanco->setObjectName(QStringLiteral("Label_NomeDoBanco"));
    DBLookupComboBox_Empresa = lista(editPage(), "DBLookupComboBox_Empresa", dataSet(), "Empresa", ClientDataSet_Empresa, "Empresa", "RazaoSocial");
    DBLookupComboBox_Filial = lista(editPage(), "DBLookupComboBox_Filial", dataSet(), "Filial", ClientDataSet_Filial, "Filial", "Sigla");
    if (form) {
        // Rows count from zero, so the name goes below three rows. c.fields starts with
        // CodigoDaConta, Banco and DigitoDoBanco, and a field added before or among them calls for
        // a new index here.
        form->insertRow(3, QStringLiteral("Nome do Banco"), Label_NomeDoBanco);
        form->addRow(QStringLiteral("Empresa"), DBLookupComboBox_Empresa);
        form->addRow(QStringLiteral("Filial"), DBLookupComboBox_Filial);
    }
    // activated fires when the user picks an item, not when code changes the selection, so moving
    // between accounts does not run FilialAlterada; ListasDoBanco sets the company list in that
    // case.
    connect(DBLookupComboBox_Filial, &QComboBox::activated, this, &TForm_CadastroDeContaBancaria::FilialAlterada);

    // "Boleto Bancário": the account's settings, sent with the account
    ClientDataSet_Bloqueto = data::conjuntoAninhado(dataSet(), "ClientDataSet_Bloqueto", "SQLDataSet_CtaBancariaBloqueto");
    TabSheet_Boleto = new QWidget;
    TabSheet_Boleto->setObjectName(QStringLiteral("TabSheet_Boleto"));
    auto *v = new QVBoxLayout(TabSheet_Boleto);
    DBGrid_Bloqueto = registers::novaGrade(TabSheet_Boleto, "DBGrid_Bloqueto", ClientDataSet_Bloqueto,
                                           {{QStringLiteral("Carteira"), QStringLiteral("Carteira"), 70, {}},
                                            {QStringLiteral("CodigoDoCedente"), t("Código do Cedente"), 140, {}},
                                            {QStringLiteral("Convenio"), QStringLiteral("Convenio"), 140, {}},
                                            {QStringLiteral("NossoNumero"), t("Nosso Número"), 140, {}}});
    DBGrid_Bloqueto->setMaximumHeight(140);
    auto *nav = new QHBoxLayout;
    Button_BloquetoAnterior = botao(TabSheet_Boleto, "Button_BloquetoAnterior", QStringLiteral("<"));
    Button_BloquetoProximo = botao(TabSheet_Boleto, "Button_BloquetoProximo", QStringLiteral(">"));
    Button_BloquetoNovo = botao(TabSheet_Boleto, "Button_BloquetoNovo", QStringLiteral("+"));
    Button_BloquetoExcluir = botao(TabSheet_Boleto, "Button_BloquetoExcluir", QStringLiteral("-"));
    for (QToolButton *b : {Button_BloquetoAnterior, Button_BloquetoProximo, Button_BloquetoNovo, Button_BloquetoExcluir})
        nav->addWidget(b);
    nav->addStretch(1);
    v->addLayout(nav);
    v->addWidget(DBGrid_Bloqueto);
    auto *fb = new QFormLayout;
    v->addLayout(fb);
    // The setting stores Codigo and the combo shows Descricao. The choices are those of the
    // account's bank, so these three lists have to be reloaded whenever the bank changes.
    DBLookupComboBox_Carteira = lista(TabSheet_Boleto, "DBLookupComboBox_Carteira", ClientDataSet_Bloqueto, "Carteira", ClientDataSet_Carteira, "Codigo", "Descricao");
    DBLookupComboBox_Especie = lista(TabSheet_Boleto, "DBLookupComboBox_Especie", ClientDataSet_Bloqueto, "Especie", ClientDataSet_Especie, "Codigo", "Descricao");
    DBLookupComboBox_Instrucao = lista(TabSheet_Boleto, "DBLookupComboBox_Instrucao", ClientDataSet_Bloqueto, "InstrucaoCodificada",
                                       ClientDataSet_Instrucao, "Codigo", "Descricao");
    fb->addRow(QStringLiteral("Carteira"), DBLookupComboBox_Carteira);
    fb->addRow(t("Espécie"), DBLookupComboBox_Especie);
    fb->addRow(t("Instrução codificada"), DBLookupComboBox_Instrucao);
    auto combo = [&](const char *campoDoBloqueto, const char *rotulo, const QStringList &itens) {
        auto *cb = new ui::DBComboBox(TabSheet_Boleto);
        cb->setObjectName(QStringLiteral("DBComboBox_") + QLatin1String(campoDoBloqueto));
        cb->addItems(itens);
        cb->setDataField(ClientDataSet_Bloqueto, QLatin1String(campoDoBloqueto));
        fb->addRow(t(rotulo), cb);
    };
    auto edit = [&](const char *campoDoBloqueto, const char *rotulo) {
        auto *e = new ui::DBEdit(TabSheet_Boleto);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campoDoBloqueto));
        e->setDataField(ClientDataSet_Bloqueto, QLatin1String(campoDoBloqueto));
        fb->addRow(t(rotulo), e);
    };
    combo("Aceite", "Aceite", {QStringLiteral("S"), QStringLiteral("N")});
    edit("CodigoDoCedente", "Código do Cedente");
    edit("DigitoDoCedente", "Dígito do cedente");
    edit("Convenio", "Convenio");
    edit("NossoNumero", "Nosso Número");
    for (const char *linha : {"InstrucaoLivre01", "InstrucaoLivre02", "InstrucaoLivre03", "InstrucaoLivre04", "InstrucaoLivre05"})
        edit(linha, linha[16] == '1' ? "Instruções" : "");
    combo("TipoImpressao", "Tipo de Impressão", {QStringLiteral("IMPRESSO (LASER)"), QStringLiteral("PRE-IMPRESSO")});
    combo("TipoDeBloqueto", "Bloqueto", {QStringLiteral("PADRAO"), QStringLiteral("PERSONALIZADO")});
    pageControl()->addTab(TabSheet_Boleto, t("Boleto Bancário"));

    connect(Button_BloquetoAnterior, &QToolButton::clicked, this, [this] { ClientDataSet_Bloqueto->prior(); });
    connect(Button_BloquetoProximo, &QToolButton::clicked, this, [this] { ClientDataSet_Bloqueto->next(); });
    connect(Button_BloquetoNovo, &QToolButton::clicked, this, &TForm_CadastroDeContaBancaria::NovoBloqueto);
    connect(Button_BloquetoExcluir, &QToolButton::clicked, this, &TForm_CadastroDeContaBancaria::ExcluiBloqueto);

    // F8 and the delete button act on the account only from its first two tabs
    m_config.confirm = [this](const QString &pergunta) { return !naAbaDoBoleto() && ui::askYesNo(pergunta); };
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("BANCO"));
    });
    // The handler already on the dataset is copied and called first; assigning a new one without
    // it would lose what it does. afterScroll below is treated the same way.
    auto anterior = dataSet()->afterOpen;
    dataSet()->afterOpen = [this, anterior](ClientDataSet &ds) {
        if (anterior)
            anterior(ds);
        // The hook is put on the field at each open, once the field can be found. It covers Banco
        // only, so the write to DigitoDoBanco in BancoAlterado does not call it again.
        if (data::Field *b = ds.findField(QStringLiteral("Banco")))
            b->onChange = [this](data::Field &) { BancoAlterado(); };
        // The branches are read again each time the accounts open. A RemoteError is shown here and
        // goes no further, so a failed branch list does not break the opening of the accounts.
        try {
            ClientDataSet_Filial->close();
            ClientDataSet_Filial->open();
            DBLookupComboBox_Filial->reloadList();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    };
    auto anteriorRolagem = dataSet()->afterScroll;
    dataSet()->afterScroll = [this, anteriorRolagem](ClientDataSet &ds) {
        if (anteriorRolagem)
            anteriorRolagem(ds);
        ListasDoBanco();
    };
}

// The confirm hook returns false on this tab without asking, so deleting an account stops there.
// ExcluiBloqueto asks through ui::askYesNo directly and is not held back by it.
bool TForm_CadastroDeContaBancaria::naAbaDoBoleto() const { return pageControl()->currentWidget() == TabSheet_Boleto; }

// Called by the change hook on Banco. A bank not found in BANCO blanks the digit and the name with
// no message. A failed query returns before ListasDoBanco, leaving the earlier lists in place.
void TForm_CadastroDeContaBancaria::BancoAlterado()
{
    ClientDataSet *ds = dataSet();
    const QString banco = ds->fieldByName(QStringLiteral("Banco"))->asString().trimmed();
    try {
        // value(1) and value(2) below follow the order of this select: a row 123, 4, Example gives
        // digit 4 and name Example.
        const data::DataPacket p = registers::consulta(ds->remoteServer(), QStringLiteral("Select Codigo,Digito,Nome From BANCO where Codigo=:P0"),
                                                       {data::Param{QStringLiteral("P0"), banco}});
        const bool achou = !p.rows.isEmpty();
        if (ds->isEditing())
            ds->fieldByName(QStringLiteral("DigitoDoBanco"))->setValue(achou ? p.rows.first().value(1).toString().trimmed() : QString());
        Label_NomeDoBanco->setText(achou ? p.rows.first().value(2).toString().trimmed() : QString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ListasDoBanco();
}

// Reached from a scroll and from BancoAlterado. With no Banco field the value is empty, and the
// three lists are opened for an empty bank rather than left with the rows of the one before.
void TForm_CadastroDeContaBancaria::ListasDoBanco()
{
    ClientDataSet *ds = dataSet();
    const data::Field *f = ds->findField(QStringLiteral("Banco"));
    const QString banco = f ? f->asString().trimmed() : QString();
    try {
        // During an edit the name is left to BancoAlterado, so this query is made only while
        // browsing.
        if (!ds->isEditing() && f) {
            const data::DataPacket p = registers::consulta(ds->remoteServer(), QStringLiteral("Select Codigo,Digito,Nome From BANCO where Codigo=:P0"),
                                                           {data::Param{QStringLiteral("P0"), banco}});
            Label_NomeDoBanco->setText(p.rows.isEmpty() ? QString() : p.rows.first().value(2).toString().trimmed());
        }
        // The three datasets are reopened before a combo reloads, so that each combo reads the new
        // bank's rows. An error midway skips the rest, the company included.
        for (ClientDataSet *l : {ClientDataSet_Carteira, ClientDataSet_Especie, ClientDataSet_Instrucao})
            reabre(l, QStringLiteral("Banco"), banco);
        for (ui::DBLookupComboBox *l : {DBLookupComboBox_Carteira, DBLookupComboBox_Especie, DBLookupComboBox_Instrucao})
            l->reloadList();
        const data::Field *empresa = ds->findField(QStringLiteral("Empresa"));
        reabre(ClientDataSet_Empresa, QStringLiteral("P0"), empresa ? empresa->asString().trimmed() : QString());
        DBLookupComboBox_Empresa->reloadList();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_CadastroDeContaBancaria::FilialAlterada()
{
    // The choice has to reach the Filial field first, because the next line reads the branch from
    // the dataset and not from the combo.
    DBLookupComboBox_Filial->commit();
    const QString filial = dataSet()->fieldByName(QStringLiteral("Filial"))->asString().trimmed();
    // locate also moves the branch dataset to the row found, and Empresa is read from that row. If
    // no row matches, the company list stays as it was.
    if (!ClientDataSet_Filial->locate(QStringLiteral("Filial"), filial))
        return;
    const QString empresa = ClientDataSet_Filial->fieldByName(QStringLiteral("Empresa"))->asString().trimmed();
    try {
        reabre(ClientDataSet_Empresa, QStringLiteral("P0"), empresa);
        DBLookupComboBox_Empresa->reloadList();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_CadastroDeContaBancaria::NovoBloqueto()
{
    ClientDataSet *conta = dataSet();
    if (!conta->active() || conta->isEmpty())
        return;
    try {
        // The settings are nested in the account, so the account goes into edit first and the two
        // are saved together.
        if (!conta->isEditing())
            conta->edit();
        // the server numbers the setting under its account, and a new account's code reaches
        // its settings when the account is stored
        for (const char *f : {"Sequencia", "CodigoDaConta"})
            if (data::Field *campo = ClientDataSet_Bloqueto->findField(QLatin1String(f)))
                campo->setRequired(false);
        ClientDataSet_Bloqueto->append();
        // append starts a new row, so the keys are copied in after it. For a new account the code
        // may still be empty at this point.
        ClientDataSet_Bloqueto->fieldByName(QStringLiteral("CodigoDaConta"))->setValue(conta->fieldByName(QStringLiteral("CodigoDaConta"))->asString());
        ClientDataSet_Bloqueto->fieldByName(QStringLiteral("Banco"))->setValue(conta->fieldByName(QStringLiteral("Banco"))->asString());
        habilitaBotoes(false);
        DBLookupComboBox_Carteira->setFocus();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Unlike NovoBloqueto, this goes on to post and aplica straight away, so other edits pending on
// the account go with the deletion. An exception in the try returns before aplica.
void TForm_CadastroDeContaBancaria::ExcluiBloqueto()
{
    if (!ClientDataSet_Bloqueto->active() || ClientDataSet_Bloqueto->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja excluir esta Carteira ?")))
        return;
    try {
        // The account is put into edit before the nested row is removed, and posted after it, so
        // that the removal counts as a change to the account.
        if (!dataSet()->isEditing())
            dataSet()->edit();
        ClientDataSet_Bloqueto->remove();
        dataSet()->post();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    aplica();
    habilitaBotoes(true);
}

} // namespace cv::billing
