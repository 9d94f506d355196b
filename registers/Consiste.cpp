/*
 * Checks the listed clients' documents one by one and has the server record the inconsistent ones,
 * which can then be printed. Control passes through the buttons: Listar opens the client data set,
 * Verificar walks it and sends each failing client to the server, and Imprimir reads the server's
 * records back for the preview. The enabled state of the buttons carries this order, so each step
 * sets it again when it ends. Inativar works apart from the list, through a single server call.
 */
#include "registers/Consiste.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/Regras.h"
#include "registers/RelatorioConsiste.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::data::Param;

namespace {


// Buttons stand on the bar in the order of these calls. The caption goes through t() because it
// may hold accented UTF-8 text; the object name is read as Latin-1.
QPushButton *botao(QWidget *pai, QHBoxLayout *l, const char *nome, const char *texto)
{
    auto *b = new QPushButton(t(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// Keeps the wait notice up for the life of the object. The destructor also runs on an early return
// or an exception, so the notice cannot be left on the screen; the braces around its uses decide
// when it goes. Either hook may be unset, and is then skipped.
struct Espera {
    explicit Espera(const QString &texto)
    {
        if (cv::ui::screenHooks().showWait)
            cv::ui::screenHooks().showWait(texto);
    }
    ~Espera()
    {
        if (cv::ui::screenHooks().hideWait)
            cv::ui::screenHooks().hideWait();
    }
};

// Keeps the ASCII digits only: "12.345-6" gives "123456", and a text without digits, such as
// "ISENTO", gives an empty string.
QString digitos(const QString &s)
{
    QString d;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9')
            d += c;
    return d;
}

} // namespace

TForm_Consiste::TForm_Consiste(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    setObjectName(QStringLiteral("Form_Consiste"));
    setWindowTitle(t("Concistência de CNPJ, CPF e Inscrissão Estadual"));
    auto *l = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Button_Listar = botao(this, barra, "Button_Listar", "Listar Clientes");
    Button_Verificar = botao(this, barra, "Button_Verificar", "Verificar Agora!");
    Button_Imprimir = botao(this, barra, "Button_Imprimir", "Imprimir");
    Button_Inativar = botao(this, barra, "Button_Inativar", "Inativar Clientes com CNPJ/CPF Errado");
    Button_Ajuda = botao(this, barra, "Button_Ajuda", "Ajuda");
    Button_Fechar = botao(this, barra, "Button_Fechar", "&Fechar");
    barra->addStretch();
    l->addLayout(barra);
    // Nothing is listed or recorded yet: Listar opens the first of these two once it finds
    // clients, and Verificar opens the second when it ends.
    Button_Verificar->setEnabled(false);
    Button_Imprimir->setEnabled(false);

    auto *opcoes = new QFormLayout;
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    ComboBox_Tipo->addItems({QStringLiteral("CNPJ/CPF"), QStringLiteral("I.E"), QStringLiteral("AMBOS")});
    ComboBox_Ativo = new QComboBox(this);
    ComboBox_Ativo->setObjectName(QStringLiteral("ComboBox_Ativo"));
    ComboBox_Ativo->addItems({QStringLiteral("SIM"), QStringLiteral("NAO"), QStringLiteral("TODOS")});
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // Stands for no branch filter: Imprimir compares against this exact text and then prints the
    // records of all branches.
    ComboBox_Filial->addItem(QStringLiteral("NENHUMA"));
    opcoes->addRow(QStringLiteral("Verificar"), ComboBox_Tipo);
    opcoes->addRow(QStringLiteral("Clientes Ativos"), ComboBox_Ativo);
    opcoes->addRow(QStringLiteral("Imprime a Filial"), ComboBox_Filial);
    l->addLayout(opcoes);
    ProgressBar_Verifica = new QProgressBar(this);
    ProgressBar_Verifica->setObjectName(QStringLiteral("ProgressBar_Verifica"));
    l->addWidget(ProgressBar_Verifica);

    ClientDataSet_Clientes = new ClientDataSet(this);
    ClientDataSet_Clientes->setObjectName(QStringLiteral("ClientDataSet_Clientes"));
    // Left closed here: the statement depends on the options chosen, so Listar sets it and opens
    // the set.
    ClientDataSet_Clientes->setRemoteServer(m_comercial);
    ClientDataSet_Clientes->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    DBGrid_Clientes = new QTableView(this);
    DBGrid_Clientes->setObjectName(QStringLiteral("DBGrid_Clientes"));
    auto *model = new cv::data::DataSetModel(DBGrid_Clientes);
    model->setReadOnly(true);
    model->setDataSet(ClientDataSet_Clientes);
    DBGrid_Clientes->setModel(model);
    DBGrid_Clientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid_Clientes, 1);

    try {
        for (const auto &r : consulta(m_comercial, QStringLiteral("Select Filial from FILIAL")).rows)
            ComboBox_Filial->addItem(r.value(0).toString());
    } catch (const cv::data::RemoteError &e) {
        // The screen still opens when the branches cannot be read; the list then offers "NENHUMA"
        // alone.
        cv::ui::showMessage(e.message());
    }
    ComboBox_Tipo->setCurrentIndex(0);
    ComboBox_Ativo->setCurrentIndex(0);
    ComboBox_Filial->setCurrentIndex(0);

    connect(Button_Listar, &QPushButton::clicked, this, &TForm_Consiste::Listar);
    connect(Button_Verificar, &QPushButton::clicked, this, [this] { Verificar(); });
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_Consiste::Imprimir);
    connect(Button_Inativar, &QPushButton::clicked, this, &TForm_Consiste::Inativar);
    connect(Button_Ajuda, &QPushButton::clicked, this, [this] { Button_Imprimir->setEnabled(true); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_Consiste::Listar()
{
    ClientDataSet *ds = ClientDataSet_Clientes;
    ds->close();
    QString sql = QStringLiteral("Select Filial,Cnpj,RazaoSocial,Inscricao,Cadastro,Ativo,Uf from CLIENTE");
    // The same test guards the condition and its parameter below. The two have to agree, so that
    // :P0 gets a value exactly when the statement contains it.
    if (ComboBox_Ativo->currentText() != QLatin1String("TODOS"))
        sql += QStringLiteral(" where Ativo=:P0");
    ds->setCommandText(sql);
    if (ComboBox_Ativo->currentText() != QLatin1String("TODOS"))
        ds->setParam(QStringLiteral("P0"), ComboBox_Ativo->currentText());
    {
        // The block ends right after the open, so the wait notice is gone before the message for
        // an empty list appears.
        Espera espera(QStringLiteral("Aguarde! Pesquisando Base de Dados de Clientes"));
        ds->open();
    }
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // animation instead of an empty bar.
    ProgressBar_Verifica->setMaximum(std::max(ds->recordCount(), 1));
    ProgressBar_Verifica->setValue(0);
    if (ds->isEmpty()) {
        cv::ui::showMessage(QStringLiteral("Não Clientes para ser Verificado - Cadastro esta Vazio!"));
        return;
    }
    // Reached only with rows in the list. An empty result returns above and leaves Listar enabled,
    // so another option can be tried.
    Button_Verificar->setEnabled(true);
    Button_Listar->setEnabled(false);
}

int TForm_Consiste::Verificar()
{
    ClientDataSet *ds = ClientDataSet_Clientes;
    // Without an open list the answer is 0 and no button changes state.
    if (!ds->active())
        return 0;
    // The loop below processes events, so clicks get through while it runs. These three are closed
    // so that a second check, an inactivation or the closing of the screen cannot start from them
    // halfway.
    Button_Verificar->setEnabled(false);
    Button_Inativar->setEnabled(false);
    Button_Fechar->setEnabled(false);
    // Read once before the loop, so changing the option during the run does not mix two kinds of
    // check.
    const Verificacao tipo = VerificacaoDoItem(ComboBox_Tipo->currentText());
    int gravados = 0;
    bool recusado = false;
    {
        Espera espera(t("Aguarde! Verificando Inconsistências..."));
        try {
            remote::AppServer servidor = m_comercial->appServer();
            servidor.call(QStringLiteral("LimparCnpjInscricaoErrado"));
            int passo = 0;
            for (ds->first(); !ds->eof(); ds->next()) {
                // Counts rows visited, not rows recorded: with 200 clients the third one shows 3
                // of 200, whether or not it was consistent. Processing events lets the bar
                // repaint.
                ProgressBar_Verifica->setValue(++passo);
                QApplication::processEvents();
                auto campo = [&](const char *n) { return ds->fieldByName(QString::fromLatin1(n)); };
                const QString cnpj = campo("Cnpj")->asString();
                const bool cnpjErrado = !CnpjCpfConsistente(cnpj);
                // The registration is checked by its digits alone, "110.042" as "110042", together
                // with the state. Only the result 1 counts as wrong.
                const bool ieErrada =
                    shell::ConsisteInscricaoEstadual(digitos(campo("Inscricao")->asString()).trimmed(), campo("Uf")->asString().trimmed()) == 1;
                // Both checks run whatever the option is; the option only decides whether the row
                // is sent.
                if (!DeveRegistrar(tipo, cnpjErrado, ieErrada))
                    continue;
                // The arguments go by position. The registration is sent as stored, not reduced to
                // digits, and the last two tell which check failed: a wrong CNPJ with a good
                // registration sends "SIM", "NAO".
                const QVariant ok = servidor.call(QStringLiteral("IncluirCnpjInscricaoErrado"),
                                                  {campo("Filial")->asString(), cnpj, campo("Inscricao")->asString(), campo("RazaoSocial")->asString(),
                                                   campo("Uf")->asString(), campo("Cadastro")->value(), campo("Ativo")->asString(),
                                                   cnpjErrado ? QStringLiteral("SIM") : QStringLiteral("NAO"),
                                                   ieErrada ? QStringLiteral("SIM") : QStringLiteral("NAO")});
                // A false answer stops the loop without a message, while a RemoteError shows its
                // own. Both end in -1: if the second of three wrong clients is refused, the first
                // stays recorded and the third is not sent.
                if (!ok.toBool()) {
                    recusado = true;
                    break;
                }
                ++gravados;
            }
        } catch (const cv::data::RemoteError &e) {
            recusado = true;
            cv::ui::showMessage(e.message());
        }
    }
    // What was recorded stays; the user may print it or try again.
    Button_Verificar->setEnabled(recusado);
    // Enabled after a refusal too, since clients sent before it may already be recorded.
    Button_Imprimir->setEnabled(true);
    Button_Inativar->setEnabled(true);
    Button_Fechar->setEnabled(true);
    return recusado ? -1 : gravados;
}

void TForm_Consiste::Imprimir()
{
    const QString escolha = ComboBox_Filial->currentText();
    const bool todas = escolha == QLatin1String("NENHUMA");
    data::DataPacket registros;
    // The local date is the fallback, used when the broker has no connection or the server's
    // answer is not a valid date.
    QDate hoje = QDate::currentDate();
    try {
        // Declared inside the try, so the notice is hidden before the handler shows its message.
        Espera espera(t("Aguarde! Selecionando Registros para Impressão"));
        // One parameter serves both statements: "%" matches every branch text, while a chosen
        // branch is cut to its first two characters, "01 CENTRO" becoming "01".
        registros = consulta(m_comercial,
                             todas ? QStringLiteral("Select * from CNPJINSCRICAOERRADO  where Filial like :P0 ")
                                   : QStringLiteral("Select * from CNPJINSCRICAOERRADO  where Filial=:P0 "),
                             {Param{QStringLiteral("P0"), todas ? QStringLiteral("%") : escolha.left(2)}});
        // A failure here ends the routine as well, even though the records were already read.
        hoje = m_comercial->connection() ? m_comercial->connection()->appServer().call(QStringLiteral("DataDoServidor")).toDate() : hoje;
    } catch (const cv::data::RemoteError &e) {
        cv::ui::showMessage(e.message());
        return;
    }
    if (registros.rows.isEmpty()) {
        cv::ui::showMessage(QStringLiteral("Não Registro para ser Impresso..."));
        return;
    }
    cv::print::previewPages(RelatorioConsiste(registros, escolha, hoje.isValid() ? hoje : QDate::currentDate()));
}

void TForm_Consiste::Inativar()
{
    // Asks the server whether any client exists, so it works without a list having been opened.
    if (consulta(m_comercial, QStringLiteral("Select Cnpj from CLIENTE")).rows.isEmpty()) {
        cv::ui::showMessage(QStringLiteral("Não Clientes para ser Inativado - Cadastro esta Vazio!"));
        return;
    }
    Button_Verificar->setEnabled(false);
    Button_Inativar->setEnabled(false);
    {
        Espera espera(QStringLiteral("Aguarde! Inativando Clientes com CNPJ-CPF Errado..."));
        try {
            // No client is passed: the server picks the ones to inactivate, and neither the list
            // nor its filter has a say.
            m_comercial->appServer().call(QStringLiteral("InativarClientesCnpjErrado"));
        } catch (const cv::data::RemoteError &e) {
            cv::ui::showMessage(e.message());
        }
    }
    // Runs after a failure too, as the error was handled above. Verificar comes back only with an
    // open list, without which it would do nothing.
    Button_Verificar->setEnabled(ClientDataSet_Clientes->active());
    Button_Inativar->setEnabled(true);
}

} // namespace cv::registers
