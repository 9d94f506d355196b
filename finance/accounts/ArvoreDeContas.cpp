/*
 * Runs the registers of two account trees, the chart and the cost centres, from one screen whose
 * texts, SQL and switches come from a DiferencasDaArvore. The main dataset feeds both trees and
 * takes the edits, while the look-up dataset serves for positioning and, for the chart, printing.
 * A new row goes through novaLinha, which loads the mask and the levels, NivelChange, which puts
 * the level's mask on the code, SaiDaConta, which only warns, and antesDeGravar, which refuses or
 * completes the row. After an apply the look-up is reopened and placed on the code.
 */
#include "finance/accounts/ArvoreDeContas.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/accounts/MascaraDaConta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::finance::contas {

using namespace comum;

using data::ClientDataSet;

namespace {

// Initialised by position, so the order must follow the fields of DiferencasDaArvore. The three
// true values mean: has a type, typing in the code cancels an edit, and prints from the look-up
// with the root.
const DiferencasDaArvore Plano{"Form_PlanoDeContas", "Plano de Contas", ProviderPlanoDeContas, PlanoSemRaiz, PlanoComRaiz, PlanoPelaConta,
                               PlanoFilhos, PlanoConfiguracao, true, PlanoAoCadastrar, true,
                               "Descrição nao pode ser em branco", true, &formatoDoPlanoDeContas};
// The null stands for aoCadastrar: switching to the second page leaves the look-up as it is.
// Printing takes the main dataset, without the root.
const DiferencasDaArvore Centro{"Form_CentroDeCusto", "Centro de Custos", ProviderCentroDeCusto, CentroSemRaiz, CentroComRaiz, CentroPelaConta,
                                CentroFilhos, CentroConfiguracao, false, nullptr, false,
                                "Descrição noa pode ser em branco", false, &formatoDoCentroDeCusto};

// Built before the screen exists, because the base class constructor takes it; it can therefore
// use only its arguments and no member of the screen.
ui::RegisterConfig configuracao(const DiferencasDaArvore &d, remote::ConnectionBroker *faturamento)
{
    ui::RegisterConfig c;
    c.objectName = QLatin1String(d.objectName);
    c.caption = u8(d.caption);
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Principal"));
    c.connection = faturamento;
    c.provider = QLatin1String(d.provider);
    c.commandText = QLatin1String(d.principal);
    c.captions.consulta = QStringLiteral("Consulta");
    c.captions.cadastro = QStringLiteral("Cadastro");
    c.captions.anterior = QStringLiteral("F10");
    c.captions.proximo = QStringLiteral("F11");
    c.deleteQuestion = u8("Deseja deletar esta Conta?");
    c.fields = {ui::editField("Conta", "Conta"), ui::editField("Descricao", "Descrição da Conta")};
    // Only the chart has the type field; the cost centres must not get a control for it.
    if (d.temTipo)
        c.fields << ui::editField("Tipo", "Tipo de Conta", ui::EditKind::Combo, {QStringLiteral("ENTRADAS"), QStringLiteral("SAIDAS")});
    c.listPageAfterCancel = true;
    return c;
}

ui::DataTreeView *arvore(const char *nome, QWidget *pai)
{
    auto *t = new ui::DataTreeView(pai);
    t->setObjectName(QLatin1String(nome));
    t->setHeaderHidden(true);
    t->setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")});
    t->setHintField(QStringLiteral("Descricao"));
    // The same "0000" is the Id parameter of the main dataset and the Parent that antesDeGravar
    // writes on level 1, so the three must change together.
    t->setRootKey(QStringLiteral("0000"));
    return t;
}

} // namespace

const DiferencasDaArvore &diferencasDoPlanoDeContas() { return Plano; }
const DiferencasDaArvore &diferencasDoCentroDeCusto() { return Centro; }

// The broker fallback is worked out once for the base class and again for m_faturamento, since the
// base is built before any member. m_d keeps a reference, so the differences passed in must
// outlive the screen; Plano and Centro are static and do.
TForm_ArvoreDeContas::TForm_ArvoreDeContas(const DiferencasDaArvore &d, remote::ConnectionBroker *faturamento,
                                           remote::ConnectionBroker *licenca, QWidget *parent)
    : ui::RegisterScreen(configuracao(d, ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento)), parent), m_d(d),
      m_faturamento(ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca))
{
    ClientDataSet_Principal = dataSet();
    ClientDataSet_Principal->setParam(QStringLiteral("Id"), QStringLiteral("0000"));
    ClientDataSet_Principal->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Id")))
            f->setRequired(false);   // the server gives a new row its Id
    };
    ClientDataSet_Consulta = novoConjunto(this, m_faturamento, "ClientDataSet_Consulta", d.provider, d.consulta);
    ClientDataSet_Configuracao = novoConjunto(this, m_faturamento, "ClientDataSet_Configuracao", "DataSetProvider_Geral", d.configuracao);

    // the "Consulta" page shows the tree instead of a grid
    grid()->hide();
    DBTreeView_Consulta = arvore("DBTreeView_Consulta", gridPage());
    if (auto *lay = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        lay->addWidget(DBTreeView_Consulta, 1);
    DBTreeView_Consulta->setDataSet(ClientDataSet_Principal);

    Label_Nivel = new QLabel(u8("Nível"), editPage());
    Label_Nivel->setObjectName(QStringLiteral("Label_Nivel"));
    ComboBox_Nivel = new QComboBox(editPage());
    ComboBox_Nivel->setObjectName(QStringLiteral("ComboBox_Nivel"));
    ComboBox_Nivel->setEnabled(false);
    Label_Nivel->setEnabled(false);
    DBTreeView_Cadastro = arvore("DBTreeView_Cadastro", editPage());
    DBTreeView_Cadastro->setMinimumHeight(220);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        // The level goes above the code because it is chosen first: it decides the mask the code
        // is typed under.
        form->insertRow(0, Label_Nivel, ComboBox_Nivel);
        form->addRow(DBTreeView_Cadastro);
    }
    DBTreeView_Cadastro->setDataSet(ClientDataSet_Principal);
    DBEdit_Conta = qobject_cast<ui::DBEdit *>(control(QStringLiteral("Conta")));
    // The activated signal comes only from a choice by the user, so the setCurrentIndex(-1) calls
    // in novaLinha and antesDeGravar do not run NivelChange and wipe the code.
    connect(ComboBox_Nivel, &QComboBox::activated, this, [this] { NivelChange(); });
    if (DBEdit_Conta) {
        ui::onFieldExit(DBEdit_Conta, [this] { SaiDaConta(); });
        DBEdit_Conta->installEventFilter(this);
    }

    if (QToolButton *imprimir = addToolButton(QStringLiteral("ToolButton_Imprimir"), QStringLiteral("&Imprimir"), QStringLiteral("Imprimir")))
        connect(imprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
    // Page 1 is "Cadastro". The look-up takes the aoCadastrar text here and keeps it until
    // afterApply or Imprimir puts the consulta text back. While a row is being edited or inserted
    // the look-up is left alone, which also covers the page switch made by novaLinha.
    connect(pageControl(), &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && m_d.aoCadastrar && !ClientDataSet_Principal->isEditing())
            abreConsulta(QLatin1String(m_d.aoCadastrar));
    });

    connect(this, &ui::RegisterScreen::afterNew, this, [this] { novaLinha(); });
    // Keeps the level list and the read-only flag of the code in step with the dataset state: both
    // open up for an insertion and close again once the row is posted or cancelled.
    connect(ClientDataSet_Principal, &ClientDataSet::stateChanged, this, [this] {
        const bool inserindo = ClientDataSet_Principal->state() == data::DataSetState::Insert;
        ComboBox_Nivel->setEnabled(inserindo);
        Label_Nivel->setEnabled(inserindo);
        // the code is typed only for a new row
        if (data::Field *f = ClientDataSet_Principal->findField(QStringLiteral("Conta")))
            f->setReadOnly(!inserindo);
        if (DBEdit_Conta)
            DBEdit_Conta->refresh();
    });
    ClientDataSet_Principal->beforePost = [this](ClientDataSet &ds) { antesDeGravar(ds); };
    // The look-up still holds the rows from before the apply, so it is reopened first and only
    // then placed on the code shown in the edit.
    connect(this, &ui::RegisterScreen::afterApply, this, [this](bool) {
        abreConsulta(QLatin1String(m_d.consulta));
        if (DBEdit_Conta)
            ClientDataSet_Consulta->locate(QStringLiteral("Conta"), DBEdit_Conta->text().trimmed(), data::LocateOption::PartialKey);
        DBTreeView_Consulta->setAutoExpand(true);
        DBTreeView_Cadastro->setAutoExpand(true);
    });
    // The check for dependent accounts comes first and short-circuits: when it refuses, its own
    // message is shown and the question never appears.
    m_config.confirm = [this](const QString &pergunta) {
        return podeDeletar()
            && ui::messageBox(pergunta, {}, ui::MessageButtons::YesNo, ui::MessageIcon::Warning) == ui::MessageResult::Yes;
    };
    // A public function object, so a caller can replace the date source. An exception from the
    // server call is caught in Imprimir.
    dataDoServidor = [this] { return m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(); };
}

// Closes before changing the text so that the new query is really run. A failure is shown and not
// passed on, so callers get no exception and have to test active() before they rely on the rows,
// as SaiDaConta and Imprimir do.
void TForm_ArvoreDeContas::abreConsulta(const QString &texto)
{
    try {
        ClientDataSet_Consulta->close();
        ClientDataSet_Consulta->setCommandText(texto);
        ClientDataSet_Consulta->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Runs after the base screen has started a new row and prepares what the level and code controls
// need.
void TForm_ArvoreDeContas::novaLinha()
{
    pageControl()->setCurrentIndex(1);
    if (!ClientDataSet_Consulta->active())
        abreConsulta(ClientDataSet_Consulta->commandText());
    // the mask is read once per screen, and taken again at every new row
    if (!ClientDataSet_Configuracao->active())
        ClientDataSet_Configuracao->open();
    // No configuration row leaves the mask empty. The dataset stays open after the first read, so
    // a mask changed on the server meanwhile is not seen by this screen.
    m_mascara = ClientDataSet_Configuracao->isEmpty()
        ? QString()
        : ClientDataSet_Configuracao->fieldByName(QStringLiteral("Configuracao"))->asString();
    ComboBox_Nivel->clear();
    // A mask of three levels offers 1, 2 and 3. If the count is 0 the list stays empty, and
    // antesDeGravar then refuses the row for want of a level.
    for (int i = 1; i <= niveisDaMascara(m_mascara); ++i)
        ComboBox_Nivel->addItem(QString::number(i));
    // Nothing is preselected, so the user has to choose a level before the row can be posted.
    ComboBox_Nivel->setCurrentIndex(-1);
    ComboBox_Nivel->setEnabled(true);
    ComboBox_Nivel->setFocus();
}

// A code typed for one level does not fit another, so a change of level discards it from both the
// field and the edit.
void TForm_ArvoreDeContas::NivelChange()
{
    if (!DBEdit_Conta)
        return;
    if (ClientDataSet_Principal->isEditing())
        ClientDataSet_Principal->fieldByName(QStringLiteral("Conta"))->clear();
    // The old mask is lifted before the text is cleared; the new one is set only when the level
    // reads as a number.
    DBEdit_Conta->setEditMask(QString());
    DBEdit_Conta->clear();
    bool ok = false;
    const int nivel = ComboBox_Nivel->currentText().toInt(&ok);
    if (ok)
        DBEdit_Conta->setEditMask(mascaraDeEdicao(m_mascara, nivel));
}

// Looks the code up on the server through a dataset of its own, so neither the main dataset nor
// the look-up moves. An empty result means the code does not exist. A failed open throws to the
// caller.
QString TForm_ArvoreDeContas::idDaConta(const QString &conta)
{
    ClientDataSet ds;
    ds.setRemoteServer(m_faturamento);
    ds.setProviderName(QLatin1String(m_d.provider));
    ds.setCommandText(QLatin1String(m_d.pelaConta));
    ds.setParam(QStringLiteral("Conta"), conta);
    ds.open();
    return ds.isEmpty() ? QString() : ds.fieldByName(QStringLiteral("Id"))->asString().trimmed();
}

// An early warning only: it shows a message and returns to the level list but blocks nothing,
// which is why antesDeGravar looks for the parent again.
void TForm_ArvoreDeContas::SaiDaConta()
{
    const QString digitada = DBEdit_Conta->text().trimmed();
    try {
        // Level 1 has no account above it and skips both look-ups. With no level chosen the text
        // is empty, differs from "1", and the look-ups do run.
        if (ClientDataSet_Principal->state() == data::DataSetState::Insert && ComboBox_Nivel->currentText() != QLatin1String("1")) {
            if (idDaConta(contaPai(digitada)).isEmpty()) {
                ui::showMessage(u8("O Nível Anterior desta Conta não foi encontrado"));
                ComboBox_Nivel->setFocus();
            } else if (!idDaConta(digitada).isEmpty()) {
                ui::showMessage(u8("Conta já Cadastrada"));
                ComboBox_Nivel->setFocus();
            }
        }
        // Done for stored rows too, so the look-up follows the code in the edit.
        if (ClientDataSet_Consulta->active())
            ClientDataSet_Consulta->locate(QStringLiteral("Conta"), digitada, data::LocateOption::PartialKey);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// The last check before a post. The description is required on every post; the rest applies to
// insertions only, because a stored row keeps its code, level and parent.
void TForm_ArvoreDeContas::antesDeGravar(ClientDataSet &d)
{
    if (d.fieldByName(QStringLiteral("Descricao"))->asString().trimmed().isEmpty()) {
        ui::showMessage(u8(m_d.descricaoVazia));
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setFocus();
        // The lines below count on abortOperation leaving the handler; were it to return, the
        // refused row would go on to be completed.
        data::abortOperation();
    }
    if (d.state() != data::DataSetState::Insert)
        return;
    bool ok = false;
    const int nivel = ComboBox_Nivel->currentText().toInt(&ok);
    if (!ok) {
        ui::showMessage(u8("Valor do Nível é inválido"));
        ComboBox_Nivel->setCurrentIndex(-1);
        ComboBox_Nivel->setFocus();
        data::abortOperation();
    }
    const QString conta = d.fieldByName(QStringLiteral("Conta"))->asString().trimmed();
    // Derived from the mask and the level alone, not from the code typed.
    d.fieldByName(QStringLiteral("ContaReduzida"))->setAsString(contaReduzidaDoNivel(m_mascara, nivel));
    if (nivel == 1) {
        d.fieldByName(QStringLiteral("Parent"))->setAsString(QStringLiteral("0000"));
        return;
    }
    // Parent holds the Id of the account above, not its code, hence the look-up by code.
    const QString pai = idDaConta(contaPai(conta));
    if (pai.isEmpty()) {
        ui::showMessage(u8("O Nível Anterior desta Conta não foi encontrado"));
        ComboBox_Nivel->setFocus();
        data::abortOperation();
    }
    d.fieldByName(QStringLiteral("Parent"))->setAsString(pai);
}

// A failed query counts as a refusal, so an account is not deleted while its dependents are
// unknown. The search goes by Id because that is what the children store in Parent.
bool TForm_ArvoreDeContas::podeDeletar()
{
    ClientDataSet filhos;
    filhos.setRemoteServer(m_faturamento);
    filhos.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    filhos.setCommandText(QLatin1String(m_d.filhos));
    filhos.setParam(QStringLiteral("Parent"), ClientDataSet_Principal->fieldByName(QStringLiteral("Id"))->asString());
    try {
        filhos.open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (filhos.isEmpty())
        return true;
    ui::showMessage(u8("Conta não pode ser deletada porque existe conta dependente dela"));
    return false;
}

// Picks the source, collects its rows, then asks for the date and opens the preview; an error or
// an empty source ends it with a message.
void TForm_ArvoreDeContas::Imprimir()
{
    ClientDataSet *fonte = ClientDataSet_Principal;
    try {
        if (m_d.imprimeComRaiz) {
            // Puts the consulta text back, since a page switch may have left another one in the
            // look-up.
            abreConsulta(QLatin1String(m_d.consulta));
            fonte = ClientDataSet_Consulta;
        } else if (!ClientDataSet_Principal->isEditing()) {
            ClientDataSet_Principal->close();
            ClientDataSet_Principal->open();
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!fonte->active() || fonte->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum Registro Encontrado"));
        return;
    }
    QList<LinhaDaArvore> linhas;
    const data::Field *conta = fonte->findField(QStringLiteral("Conta")), *reduzida = fonte->findField(QStringLiteral("ContaReduzida")),
                      *descricao = fonte->findField(QStringLiteral("Descricao"));
    // Rows are read by index, with no step of the current record here.
    for (int i = 0; i < fonte->recordCount(); ++i)
        linhas << LinhaDaArvore{fonte->valueAt(i, conta).toString(), fonte->valueAt(i, reduzida).toString(), fonte->valueAt(i, descricao).toString()};
    QDate hoje;
    try {
        hoje = dataDoServidor();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    print::previewPages(ListagemDaArvore(linhas, m_d.formato(), hoje));
}

// The filter sits on the code edit. Returning true swallows the key, so the character that gave up
// the edit is not typed as well; arrows, Tab and other keys without printable text pass through.
bool TForm_ArvoreDeContas::eventFilter(QObject *watched, QEvent *event)
{
    // the chart: typing in the code of a stored row gives up the edit in progress
    if (watched == DBEdit_Conta && event->type() == QEvent::KeyPress && m_d.digitarCancelaEdicao
        && ClientDataSet_Principal->state() == data::DataSetState::Edit) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            cancelar();
            return true;
        }
    }
    return ui::RegisterScreen::eventFilter(watched, event);
}

TForm_PlanoDeContas::TForm_PlanoDeContas(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_ArvoreDeContas(Plano, faturamento, licenca, parent)
{
}

TForm_CentroDeCusto::TForm_CentroDeCusto(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_ArvoreDeContas(Centro, faturamento, licenca, parent)
{
}

} // namespace cv::finance::contas
