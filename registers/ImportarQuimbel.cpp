/*
 * Asks for a dBASE file, opens it and hands its rows to ImportaClie, then shows the counts and the
 * refused rows. The window only gathers the path and reports: the row work and the talk with the
 * servers happen behind ImportaClie, which calls back with the row number so that the progress bar
 * moves. The buttons are disabled before the import starts, and the result labels and error page
 * are filled from the returned ResultadoImportacao once it is over.
 */
#include "registers/ImportarQuimbel.h"
#include "platform/os/InstallFolder.h"

#include "platform/office/Dbf.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/ImportaClientes.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::registers {

// Both brokers go through conexao together with the server each one stands for, and the results
// are kept in the members that BitBtn_ImportarClick later passes to ImportaClie.
TForm_ImportarQuimbel::TForm_ImportarQuimbel(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_comercial(conexao(comercial, Servidor::Comercial)), m_licenca(conexao(licenca, Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_ImportarQuimbel"));
    setWindowTitle(QStringLiteral("Importação para a Tabela Clientes"));
    // close() also deletes the window, so it must be created with new and no pointer to it may be
    // used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *g = new QGridLayout(this);
    Edit_Arquivo = new QLineEdit(this);
    Edit_Arquivo->setObjectName(QStringLiteral("Edit_Arquivo"));
    auto *procurar = new QPushButton(QStringLiteral("Procurar"), this);
    procurar->setObjectName(QStringLiteral("BitBtn_Procurar"));
    auto *importar = new QPushButton(QStringLiteral("Importar"), this);
    importar->setObjectName(QStringLiteral("BitBtn_Importar"));
    importar->setToolTip(QStringLiteral("Importar Clientes"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    g->addWidget(new QLabel(QStringLiteral("Arquivo Origem"), this), 0, 0);
    g->addWidget(Edit_Arquivo, 0, 1, 1, 3);
    g->addWidget(procurar, 0, 4);
    Label_Lido = new QLabel(QStringLiteral("0"), this);
    Label_Atualizado = new QLabel(QStringLiteral("0"), this);
    Label_Cancelado = new QLabel(QStringLiteral("0"), this);
    Label_Lido->setObjectName(QStringLiteral("Label_Lido"));
    Label_Atualizado->setObjectName(QStringLiteral("Label_Atualizado"));
    Label_Cancelado->setObjectName(QStringLiteral("Label_Cancelado"));
    g->addWidget(new QLabel(QStringLiteral("Lido"), this), 1, 0);
    g->addWidget(Label_Lido, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Atualizado"), this), 1, 2);
    g->addWidget(Label_Atualizado, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cancelado"), this), 2, 2);
    g->addWidget(Label_Cancelado, 2, 3);
    ProgressBar = new QProgressBar(this);
    g->addWidget(ProgressBar, 3, 0, 1, 5);
    auto *paginas = new QTabWidget(this);
    Memo_Erros = new QPlainTextEdit(this);
    Memo_Erros->setObjectName(QStringLiteral("Memo_Erros"));
    Memo_Erros->setReadOnly(true);
    paginas->addTab(Memo_Erros, QStringLiteral("Erros"));
    g->addWidget(paginas, 4, 0, 1, 5);
    g->addWidget(importar, 5, 3);
    g->addWidget(fechar, 5, 4);
    connect(procurar, &QPushButton::clicked, this, &TForm_ImportarQuimbel::BitBtn_ProcurarClick);
    connect(importar, &QPushButton::clicked, this, &TForm_ImportarQuimbel::BitBtn_ImportarClick);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // The dialog is held in a member so that it can be replaced; a replacement must return an
    // empty string for a cancelled choice, as getOpenFileName does.
    escolheArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QString(), os::dialogStartPath(), QStringLiteral("Tabela dBASE (*.DBF *.dbf)"));
    };
}

void TForm_ImportarQuimbel::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void TForm_ImportarQuimbel::BitBtn_ProcurarClick()
{
    const QString nome = escolheArquivo();
    // A cancelled dialog gives an empty name, and the path already typed stays.
    if (!nome.isEmpty())
        Edit_Arquivo->setText(nome);
}

void TForm_ImportarQuimbel::habilita(bool sim)
{
    // The constructor keeps the buttons in local variables, so they are found again by object
    // name; renaming one there makes this loop skip it silently.
    for (const char *n : {"BitBtn_Importar", "BitBtn_Procurar", "BitBtn_Fechar"})
        if (auto *b = findChild<QPushButton *>(QString::fromLatin1(n)))
            b->setEnabled(sim);
    Edit_Arquivo->setEnabled(sim);
}

void TForm_ImportarQuimbel::BitBtn_ImportarClick()
{
    if (Edit_Arquivo->text().trimmed().isEmpty()) {
        ui::Message m;
        m.text = QStringLiteral("Arquivo Origem não foi informado....");
        m.icon = ui::MessageIcon::Error;
        ui::messageSink().show(m);
        Edit_Arquivo->setFocus();
        return;
    }
    office::DbfTable tabela;
    QString erro;
    // The file is opened before anything is disabled, so a path that cannot be read leaves the
    // window ready for another try.
    if (!tabela.open(Edit_Arquivo->text().trimmed(), &erro)) {
        ui::showMessage(erro);
        return;
    }
    habilita(false);
    Memo_Erros->clear();
    Label_Lido->setText(QString::number(tabela.recordCount()));
    // The maximum must be set before the first callback so that row numbers fall within the bar's
    // range.
    ProgressBar->setMaximum(tabela.recordCount());
    const ResultadoImportacao r = ImportaClie(tabela, m_comercial, m_licenca, [this](int linha) {
        ProgressBar->setValue(linha);
        // Repaints the bar while the import holds the event loop. Keys and clicks are left
        // waiting, so Escape cannot close and delete the window in the middle of the import.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Label_Atualizado->setText(QString::number(r.atualizados));
    Label_Cancelado->setText(QString::number(r.cancelados));
    Memo_Erros->setPlainText(r.erros.join(u'\n'));
    ui::showMessage(QStringLiteral("Processo Terminado...Favor verificar os erros encontrados...."));
    // Only the close button comes back: the path and the import button stay disabled, so another
    // import needs a new window.
    if (auto *b = findChild<QPushButton *>(QStringLiteral("BitBtn_Fechar")))
        b->setEnabled(true);
}

} // namespace cv::registers
