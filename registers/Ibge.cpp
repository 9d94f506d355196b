/*
 * Reads a text file line by line and sends it in blocks to the server method AtualizarCodigosIbge,
 * adding up the numbers it returns. The form itself does not interpret the lines; it strips the
 * line ends, decodes the text and shows how far it has got. Everything runs in Executar on the GUI
 * thread, started by the button, which is enabled while a file name is present.
 */
#include "registers/Ibge.h"
#include "platform/os/InstallFolder.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::registers {

namespace {
constexpr int LinhasPorChamada = 500;   // one server call per block of localities
}

TForm_Ibge::TForm_Ibge(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    setObjectName(QStringLiteral("Form_Ibge"));
    setWindowTitle(t("Inclusão do Número do IBGE na Tabela de Cidade"));
    // Closing the form deletes it, so it has to be created with new and a pointer kept elsewhere
    // is invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Arquivo de Origem"), this));
    auto *linha = new QHBoxLayout;
    FilenameEdit_Nome = new QLineEdit(this);
    FilenameEdit_Nome->setObjectName(QStringLiteral("FilenameEdit_Nome"));
    auto *procura = new QPushButton(QStringLiteral("..."), this);
    linha->addWidget(FilenameEdit_Nome, 1);
    linha->addWidget(procura);
    l->addLayout(linha);
    Label_Aguarde = new QLabel(t("Aguarde, atualizando códigos de IBGE na tab. de Cidades"), this);
    Label_Aguarde->setObjectName(QStringLiteral("Label_Aguarde"));
    Edit_Registro = new QLineEdit(this);
    Edit_Registro->setObjectName(QStringLiteral("Edit_Registro"));
    Edit_Registro->setReadOnly(true);
    l->addWidget(Label_Aguarde);
    l->addWidget(Edit_Registro);
    Label_Aguarde->hide();
    Edit_Registro->hide();
    auto *botoes = new QHBoxLayout;
    Button_Executar = new QPushButton(QStringLiteral("Executar"), this);
    Button_Executar->setObjectName(QStringLiteral("Button_Executar"));
    Button_Executar->setEnabled(false);
    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"), this);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addWidget(Button_Executar);
    botoes->addStretch();
    botoes->addWidget(ajuda);
    botoes->addWidget(fechar);
    l->addLayout(botoes);
    l->addStretch();

    // Reacts to typed names as well as to those set by the file dialog, since both change the
    // text. A name made of blanks enables the button, which is why Executar trims and tests again.
    connect(FilenameEdit_Nome, &QLineEdit::textChanged, this, [this](const QString &s) { Button_Executar->setEnabled(!s.isEmpty()); });
    connect(procura, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QString(), os::dialogStartPath(FilenameEdit_Nome->text()));
        // A cancelled dialog returns an empty string; the name already in the box is then kept.
        if (!f.isEmpty())
            FilenameEdit_Nome->setText(f);
    });
    connect(Button_Executar, &QPushButton::clicked, this, [this] { Executar(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

// The result is the sum over all blocks. -1 stands for an empty name, a file that cannot be opened
// or a RemoteError in any block, including one that comes after others were accepted; 0 means the
// run finished and the server reported no change.
int TForm_Ibge::Executar()
{
    const QString nome = FilenameEdit_Nome->text().trimmed();
    if (nome.isEmpty()) {
        cv::ui::showMessage(t("Informe qual é o Arquivo que você quer Importar"));
        FilenameEdit_Nome->setFocus();
        return -1;
    }
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        cv::ui::showMessage(t("Arquivo não Localizado..."));
        return -1;
    }
    Label_Aguarde->show();
    Edit_Registro->show();
    int linhaAtual = 0, alteradas = 0;
    QStringList bloco;
    // Sends and empties the current block. The lines travel as one string joined by line feeds.
    // Example: 1200 lines give calls of 500, 500 and 200, and the counter shows 500, 1000 and
    // 1200. With exactly 1000 lines the final call finds an empty block and returns at once.
    auto envia = [&] {
        if (bloco.isEmpty())
            return;
        alteradas += m_comercial->appServer().call(QStringLiteral("AtualizarCodigosIbge"), {bloco.join(u'\n')}).toInt();
        bloco.clear();
        Edit_Registro->setText(QString::number(linhaAtual));
        // The loop keeps the GUI thread busy, so without this the counter would not be repainted
        // until the end.
        QApplication::processEvents();
    };
    try {
        while (!arquivo.atEnd()) {
            // readLine keeps the line end. Both characters are removed, so files with CR LF and
            // with LF alone give the same text, and the line feed added by the join is the only
            // separator.
            QByteArray bytes = arquivo.readLine();
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            ++linhaAtual;
            bloco << cv::text::fromWindows1252(bytes);
            if (bloco.size() >= LinhasPorChamada)
                envia();
        }
        // The last block is usually shorter than LinhasPorChamada and would otherwise stay unsent.
        envia();
    } catch (const cv::data::RemoteError &e) {
        Label_Aguarde->hide();
        Edit_Registro->hide();
        cv::ui::showMessage(e.message());
        return -1;
    }
    Label_Aguarde->hide();
    Edit_Registro->hide();
    cv::ui::showMessage(QStringLiteral("Processo Finalizado com Sucesso..."));
    return alteradas;
}

} // namespace cv::registers
