/*
 * Shows, without editing, what the workstation and the session are set to. The constructor does
 * all the reading: the server list comes from the Host.Ini file, the rest from the session record
 * and the installation folder, and the widgets are not refreshed afterwards. The way onward to the
 * installation's data first tries an opener kept in a shared static slot and falls back to a
 * separate window.
 */
#include "shell/Configuracoes.h"

#include "platform/os/InstallFolder.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "shell/HostIni.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

// Builds a value label whose text can be selected and copied with the mouse; `nome` becomes the
// object name, by which findChild can reach it.
QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

TForm_Configuracoes::TForm_Configuracoes(const QString &hostIni, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Configuracoes"));
    setWindowTitle(QString::fromUtf8("Configurações do Sistema"));
    // Closing destroys the screen, so a pointer to it must not be kept past Fechar or Escape.
    setAttribute(Qt::WA_DeleteOnClose);
    // the main window's area gives a screen its size hint: wide enough for a server line
    setMinimumSize(720, 420);
    const TConfig &c = Config();
    const QString arquivo = hostIni.isEmpty() ? caminhoDoHostIni() : hostIni;

    auto *v = new QVBoxLayout(this);
    auto *estacao = new QGroupBox(QString::fromUtf8("Estação de Trabalho (Host.Ini)"), this);
    auto *ve = new QVBoxLayout(estacao);
    Label_HostIni = rotulo(estacao, "Label_HostIni", QDir::toNativeSeparators(arquivo));
    ve->addWidget(Label_HostIni);
    Grid_Servidores = new QTableWidget(estacao);
    Grid_Servidores->setObjectName(QStringLiteral("Grid_Servidores"));
    Grid_Servidores->setColumnCount(6);
    Grid_Servidores->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Servidor"), QStringLiteral("Porta"),
                                                QStringLiteral("Banco de Dados"), QString::fromUtf8("Compactação"), QStringLiteral("Em Uso")});
    Grid_Servidores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Servidores->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Servidores->verticalHeader()->hide();
    Grid_Servidores->horizontalHeader()->setStretchLastSection(true);
    const QList<ServidorDoHostIni> servidores = servidoresDoHostIni(arquivo);
    // setItem needs the row to exist, so the count is set ahead of the loop.
    Grid_Servidores->setRowCount(int(servidores.size()));
    for (int i = 0; i < servidores.size(); ++i) {
        // The port is compared as text: a session port of 211 matches " 211 " but not "0211".
        // Companies that share one server and port are all marked.
        const ServidorDoHostIni &s = servidores[i];
        // the company this session came in through: same server and port as the session's
        const bool emUso = s.servidor.trimmed() == c.Host.trimmed() && s.porta.trimmed() == QString::number(c.Porta);
        // Same order as the six column titles above; moving a value here means moving its title
        // too.
        const QStringList valores{s.nome, s.servidor, s.porta, s.bancoDeDados, s.compacta, emUso ? QStringLiteral("SIM") : QString()};
        for (int k = 0; k < valores.size(); ++k)
            Grid_Servidores->setItem(i, k, new QTableWidgetItem(valores[k]));
    }
    if (servidores.isEmpty())
        Label_HostIni->setText(Label_HostIni->text() + QString::fromUtf8(" (arquivo não encontrado)"));
    Grid_Servidores->resizeColumnsToContents();
    ve->addWidget(Grid_Servidores, 1);
    v->addWidget(estacao, 1);

    auto *sessao = new QGroupBox(QString::fromUtf8("Sessão"), this);
    auto *fs = new QFormLayout(sessao);
    Label_Usuario = rotulo(sessao, "Label_Usuario", c.Login.trimmed());
    Label_Filial = rotulo(sessao, "Label_Filial", c.Filial.trimmed());
    Label_Servidor = rotulo(sessao, "Label_Servidor", c.Host.trimmed());
    Label_Porta = rotulo(sessao, "Label_Porta", QString::number(c.Porta));
    Label_Instalacao = rotulo(sessao, "Label_Instalacao", QDir::toNativeSeparators(os::installFolder()));
    fs->addRow(QString::fromUtf8("Usuário"), Label_Usuario);
    fs->addRow(QStringLiteral("Filial"), Label_Filial);
    fs->addRow(QStringLiteral("Servidor"), Label_Servidor);
    fs->addRow(QStringLiteral("Porta"), Label_Porta);
    fs->addRow(QString::fromUtf8("Pasta da Instalação"), Label_Instalacao);
    v->addWidget(sessao);

    auto *botoes = new QHBoxLayout;
    BitBtn_DadosDaInstalacao = new QPushButton(QString::fromUtf8("Dados da Instalação"), this);
    BitBtn_DadosDaInstalacao->setObjectName(QStringLiteral("BitBtn_DadosDaInstalacao"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    botoes->addWidget(BitBtn_DadosDaInstalacao);
    botoes->addStretch();
    botoes->addWidget(BitBtn_Fechar);
    v->addLayout(botoes);
    connect(BitBtn_DadosDaInstalacao, &QPushButton::clicked, this, [this] { AbreDadosDaInstalacao(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// The slot is a function-local static, so it exists from the first call, whoever makes it, and one
// opener serves all instances of the screen. Until set it is an empty std::function, which tests
// false in AbreDadosDaInstalacao.
TForm_Configuracoes::AberturaNoMenu &TForm_Configuracoes::aberturaNoMenu()
{
    static AberturaNoMenu abre;
    return abre;
}

QWidget *TForm_Configuracoes::AbreDadosDaInstalacao()
{
    const QString classe = QStringLiteral("TForm_DadosDaInstalacao");
    if (const auto &abre = aberturaNoMenu()) {
        // `dentro` tells whether the opener took the request. Once true, its result is final even
        // when null, so no second, separate window comes up. When it stays false, the returned
        // pointer is ignored and the screen is created below.
        bool dentro = false;
        QWidget *tela = abre(classe, dentro);
        if (dentro)
            return tela;
    }
    // The screen is made from its class name, so its header is not needed here; a null result goes
    // back to the caller.
    QWidget *tela = ui::createScreen(classe);
    if (tela)
        tela->show();
    return tela;
}

void TForm_Configuracoes::keyPressEvent(QKeyEvent *e)
{
    // nothing here is ever edited: Escape closes as Fechar does
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // QWidget's handler ignores ordinary keys, so they travel on to the parent widget.
    QWidget::keyPressEvent(e);
}

} // namespace cv::shell
