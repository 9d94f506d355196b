#include "launcher/EditorHostIni.h"

#include "platform/text/Windows1252.h"
#include "platform/ui/MessageSink.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace cv::launcher {

EditorHostIni::EditorHostIni(const QString &caminho, QWidget *parent) : QDialog(parent), m_caminho(caminho)
{
    setObjectName(QStringLiteral("Form_EditorHostIni"));
    setWindowTitle(QStringLiteral("Configuração do Servidor de Acesso - ") + caminho);
    auto *v = new QVBoxLayout(this);
    Memo_Texto = new QPlainTextEdit(this);
    Memo_Texto->setObjectName(QStringLiteral("Memo_Texto"));
    Memo_Texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo_Texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly))
        Memo_Texto->setPlainText(text::fromWindows1252(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    connect(Memo_Texto, &QPlainTextEdit::textChanged, this, [this] { m_alterado = true; });
    v->addWidget(Memo_Texto, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Button_Salvar = new QPushButton(QStringLiteral("&Salvar"), this);
    Button_Salvar->setObjectName(QStringLiteral("Button_Salvar"));
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    botoes->addWidget(Button_Salvar);
    botoes->addWidget(Button_Fechar);
    v->addLayout(botoes);
    connect(Button_Salvar, &QPushButton::clicked, this, [this] {
        if (salva())
            accept();
    });
    connect(Button_Fechar, &QPushButton::clicked, this, &EditorHostIni::reject);
    resize(640, 420);
}

bool EditorHostIni::salva()
{
    QString texto = Memo_Texto->toPlainText();
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!texto.isEmpty() && !texto.endsWith(QStringLiteral("\r\n")))
        texto += QStringLiteral("\r\n");
    // a failed write leaves the old file whole
    QSaveFile f(m_caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(text::toWindows1252(texto)) < 0 || !f.commit()) {
        ui::showMessage(QStringLiteral("Não foi possível gravar ") + m_caminho + QStringLiteral(": ") + f.errorString());
        return false;
    }
    m_alterado = false;
    return true;
}

void EditorHostIni::reject()
{
    if (m_alterado && ui::askYesNo(QStringLiteral("Deseja gravar as alterações feitas em Host.Ini?")) && !salva())
        return;
    QDialog::reject();
}

} // namespace cv::launcher
