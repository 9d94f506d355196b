/*
 * Offers imports of customers from two older databases into the commercial connection, with one
 * tab and one connection field for each source. Customer rows go through a shared read step and
 * then a shared import step, told apart by a flag for the source. For the Dos source the rows may
 * be read ahead and held in m_dos, which the import then uses instead of reading again; editing
 * that connection drops them. Senders and recipients of old waybills take a separate path that
 * makes a single server call and reports totals at the end.
 */
#include "registers/AntigoNovo.h"

#include "platform/data/Provider.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/ImportaClientes.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::registers {

TForm_AntigoNovo::TForm_AntigoNovo(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    setObjectName(QStringLiteral("Form_AntigoNovo"));
    shell::TeclaDeAjuda(this);
    setWindowTitle(QStringLiteral("Cadastro de Formulários"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *paginas = new QTabWidget(this);
    // Builds one tab, stores its connection field in the member passed by reference, and returns
    // the button. The tab's widget stays the button's parent, which is how the code below finds
    // the Dos form layout again to add more buttons.
    const auto pagina = [&](const QString &titulo, QLineEdit *&conexao, const char *botao, const QString &texto) {
        auto *p = new QWidget;
        auto *f = new QFormLayout(p);
        conexao = new QLineEdit(p);
        conexao->setPlaceholderText(QStringLiteral("postgresql://servidor/banco ou arquivo SQLite"));
        f->addRow(QStringLiteral("Conexão"), conexao);
        auto *b = new QPushButton(texto, p);
        b->setObjectName(QString::fromLatin1(botao));
        f->addRow(QString(), b);
        paginas->addTab(p, titulo);
        return b;
    };
    auto *win = pagina(QStringLiteral("Clientes Windows"), Edit_ConexaoWindows, "BitBtn_ClientesWindows", QStringLiteral("Clientes Windows"));
    auto *dos = pagina(QStringLiteral("Clientes Dos"), Edit_ConexaoDos, "BitBtn_ClientesDos", QStringLiteral("Importar"));
    // "Dos" counts the old table's rows before "Importar" writes them
    auto *contaDos = new QPushButton(QStringLiteral("Dos"), dos->parentWidget());
    contaDos->setObjectName(QStringLiteral("BitBtn_Dos"));
    // Row 0 holds the connection and row 1 the import button, so inserting at 1 puts the counting
    // button between them and moves the import down to row 2.
    if (auto *f = qobject_cast<QFormLayout *>(dos->parentWidget()->layout()))
        f->insertRow(1, QString(), contaDos);
    auto *partes = new QPushButton(QStringLiteral("Remetentes e Destinatários"), dos->parentWidget());
    partes->setObjectName(QStringLiteral("BitBtn_ClientesConhecimentos"));
    partes->setToolTip(QStringLiteral("Importar os remetentes e destinatários dos conhecimentos antigos"));
    if (auto *f = qobject_cast<QFormLayout *>(dos->parentWidget()->layout()))
        f->addRow(QString(), partes);
    // The two fields exist only once pagina has run for their tabs, so the names are set here and
    // not earlier.
    Edit_ConexaoWindows->setObjectName(QStringLiteral("Edit_ConexaoWindows"));
    Edit_ConexaoDos->setObjectName(QStringLiteral("Edit_ConexaoDos"));
    v->addWidget(paginas);
    Label_Registros = new QLabel(this);
    ProgressBar = new QProgressBar(this);
    v->addWidget(Label_Registros);
    v->addWidget(ProgressBar);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    v->addWidget(fechar, 0, Qt::AlignRight);
    connect(win, &QPushButton::clicked, this, &TForm_AntigoNovo::BitBtn_ClientesWindowsClick);
    connect(dos, &QPushButton::clicked, this, &TForm_AntigoNovo::BitBtn_ClientesDosClick);
    connect(contaDos, &QPushButton::clicked, this, &TForm_AntigoNovo::BitBtn_DosClick);
    connect(partes, &QPushButton::clicked, this, &TForm_AntigoNovo::BitBtn_ClientesConhecimentosClick);
    // The held rows belong to the address they were read from; without this reset an import could
    // write rows from the previous database after the address was changed.
    connect(Edit_ConexaoDos, &QLineEdit::textChanged, this, [this] { m_dos.reset(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Escape closes the form, which also destroys it. Ctrl+K counts only with no other modifier and
// with a capture hook installed; otherwise the key goes on to QWidget like any other.
void TForm_AntigoNovo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier && ui::screenHooks().capture)
        ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
    else
        QWidget::keyPressEvent(e);
}

void TForm_AntigoNovo::BitBtn_ClientesWindowsClick() { importa(true); }
void TForm_AntigoNovo::BitBtn_ClientesDosClick() { importa(false); }

// Reads the old customers into linhas and returns true only when there is at least one row, so
// callers can import without further checks. A blank address returns false with no message, while
// a read error or an empty table is told to the user.
bool TForm_AntigoNovo::le(bool windows, data::DataPacket &linhas)
{
    const QString url = (windows ? Edit_ConexaoWindows : Edit_ConexaoDos)->text().trimmed();
    if (url.isEmpty())
        return false;
    QString erro;
    linhas = LeClientesAntigos(url, windows ? VersaoAntiga::Windows : VersaoAntiga::Dos, &erro);
    if (!erro.isEmpty()) {
        ui::showMessage(erro);
        return false;
    }
    if (linhas.rows.isEmpty()) {
        ui::showMessage(windows ? QStringLiteral("Clientes não localizados") : QStringLiteral("Sem Movimento para este cliente"));
        return false;
    }
    // Shows the row count and prepares the bar, so that the import's callback can pass plain row
    // numbers to it.
    Label_Registros->setText(QString::number(linhas.rows.size()));
    ProgressBar->setMaximum(int(linhas.rows.size()));
    ProgressBar->setValue(0);
    return true;
}

void TForm_AntigoNovo::BitBtn_DosClick()
{
    data::DataPacket linhas;
    // Cleared before reading, so a failed or empty read leaves nothing held and the next import
    // reads afresh.
    m_dos.reset();
    if (le(false, linhas))
        m_dos = std::move(linhas);
}

// Reads the parties first and contacts the server only if there are some; a missing address, a
// read error and an empty result each end with their own message.
void TForm_AntigoNovo::BitBtn_ClientesConhecimentosClick()
{
    const QString url = Edit_ConexaoDos->text().trimmed();
    if (url.isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a conexão do banco da versão Dos"));
        return;
    }
    QString erro;
    const data::DataPacket partes = LePartesDosConhecimentosAntigos(url, &erro);
    if (!erro.isEmpty()) {
        ui::showMessage(erro);
        return;
    }
    if (partes.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum remetente ou destinatário nos conhecimentos antigos"));
        return;
    }
    ProgressBar->setMaximum(0);   // one call to the server: a busy bar until it answers
    // Lets the busy bar be painted before the blocking call. User input stays queued, so a second
    // click or a close cannot get in here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoDasPartes r;
    try {
        r = ImportaPartesDosConhecimentosAntigos(partes, m_comercial);
    } catch (const data::RemoteError &e) {
        // Takes the bar out of its busy state, which a maximum of 0 would keep going; 0 of 1 shows
        // it empty after a failure, and 1 of 1 full after success.
        ProgressBar->setMaximum(1);
        ProgressBar->setValue(0);
        ui::showMessage(QStringLiteral("Nenhum cliente foi importado: ") + e.message());
        return;
    }
    ProgressBar->setMaximum(1);
    ProgressBar->setValue(1);
    // With 12 new, 30 existing and 2 invalid the text reads "12 clientes novos, 30 já cadastrados,
    // 2 sem CNPJ/CPF válido"; the last part is left out when there are none.
    QString texto = QStringLiteral("%1 clientes novos, %2 já cadastrados").arg(r.novos).arg(r.existentes);
    if (r.invalidos > 0)
        texto += QStringLiteral(", %1 sem CNPJ/CPF válido").arg(r.invalidos);
    Label_Registros->setText(texto);
    ui::showMessage(QStringLiteral("Importação terminada: ") + texto + u'.');
}

// Common to both customer buttons. Rows held in m_dos are copied, not moved, so they remain for
// another import until the address changes or they are counted again; the Windows source is read
// each time.
void TForm_AntigoNovo::importa(bool windows)
{
    data::DataPacket linhas;
    if (!windows && m_dos) {
        linhas = *m_dos;   // the rows "Dos" counted
    } else if (!le(windows, linhas)) {
        return;
    }
    // The source is passed on again because the importer has to know which version the rows come
    // from.
    const ResultadoImportacao r = ImportaClientesAntigos(linhas, windows ? VersaoAntiga::Windows : VersaoAntiga::Dos, m_comercial,
                                                         [this](int n) {
                                                             ProgressBar->setValue(n);
                                                             // Keeps the window painting during a long import
                                                             // while holding back clicks and keys, which could
                                                             // otherwise start a second import or close the form
                                                             // under this one.
                                                             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                         });
    // Replaces the row count with updated over read, for example "95 / 100".
    Label_Registros->setText(QStringLiteral("%1 / %2").arg(r.atualizados).arg(r.lidos));
}

} // namespace cv::registers
