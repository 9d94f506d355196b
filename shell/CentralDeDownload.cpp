/*
 * Lists the files offered in the table CentralDeDownload and, for the chosen row, fetches the
 * file, checks it, places it and may offer to run it. The click handler copies the row into an
 * ArquivoDaCentral and hands it to baixaArquivo, which works out the destination, calls the fetch
 * function held by transferencia(), compares the SHA-256 and only then moves the file into place;
 * its result code picks the message. The fetch function is shared by the whole process and must be
 * set through setTransferencia before a download can succeed. A second, plain window tells the
 * user that the version is outdated.
 */
#include "shell/CentralDeDownload.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Menu.h"
#include "shell/Sessao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

// Gives access to one process-wide slot: setTransferencia writes through the reference and
// baixaArquivo reads it. An empty function there is a valid state and yields SemServidor.
Transferencia &transferencia()
{
    // no update-server client is installed: every fetch reports the server unreachable
    static Transferencia t;
    return t;
}

// Prefers the menu's licence connection when a menu exists and has one, else takes the broker of
// the data module. The window's data set is given its address, so the connection has to outlive
// the window.
data::ProviderConnection &licencaDoPrograma()
{
    if (TFORM_MENU *m = FORM_MENU(); m && m->licenca())
        return *m->licenca();
    return *dmConexao().ConnectionBroker_Licenca;
}

const char *const kPastaAntiga = "C:\\Carrovelox 3.0";

} // namespace

void setTransferencia(Transferencia t) { transferencia() = std::move(t); }

QString destinoDoArquivo(const ArquivoDaCentral &a, QString *erro)
{
    QString pasta = a.DestinoLocal.trimmed();
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString antiga = QString::fromLatin1(kPastaAntiga).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // With the old prefix and then the leading slashes removed, "C:\Carrovelox 3.0\Modelos"
    // becomes "/Modelos" and finally "Modelos", a folder relative to the installation folder.
    if (pasta.startsWith(antiga, Qt::CaseInsensitive))
        pasta = pasta.mid(antiga.size());
    while (pasta.startsWith(QLatin1Char('/')))
        pasta.remove(0, 1);
    // ParaQual names the file unless TrocarNome is "NAO", so a blank TrocarNome renames as well.
    // When pasta is empty the server's own name is kept, whatever TrocarNome says.
    const QString nome = a.TrocarNome.trimmed() != QLatin1String("NAO") && !pasta.isEmpty() ? a.ParaQual.trimmed()
                                                                                            : a.NomeDoArquivo.trimmed();
    // cleanPath resolves ".." before insideInstallFolder is asked, so a pasta such as "a/../../b"
    // is judged by where it really ends.
    const QString caminho = QDir::cleanPath(os::installFolder() + QLatin1Char('/') + pasta + QLatin1Char('/') + nome);
    // An empty nome, for instance from a blank ParaQual, is refused because the path would then
    // name a folder. A colon still in pasta, as in "D:/x", means a drive other than the expected
    // prefix.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome == QLatin1String("..")
        || pasta.contains(QLatin1Char(':'))
        || !os::insideInstallFolder(caminho)) {
        if (erro)
            *erro = QStringLiteral("Destino fora da pasta do Carrovelox: ") + a.DestinoLocal.trimmed() + QLatin1Char('/') + nome;
        return {};
    }
    return caminho;
}

bool confereSha256(const QString &arquivo, const QString &esperado)
{
    if (esperado.trimmed().isEmpty())
        return false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    // The hash reads the file as a stream, so a large file is not loaded whole. A failed open or
    // read counts as a mismatch, which makes baixaArquivo discard the file.
    if (!h.addData(&f))
        return false;
    return QString::fromLatin1(h.result().toHex()).compare(esperado.trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList linhasDoProtocolo(bool recebida, const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    QStringList r;
    for (const QString &linha : t.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        // Matches in either direction and in upper or lower case: "USER X\r\nPASS Y\r\n" sent
        // gives the single entry "->> USER X". PASV does not match and stays visible.
        if (linha.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive))
            continue;
        r << (recebida ? QStringLiteral("<<- ") : QStringLiteral("->> ")) + linha;
    }
    return r;
}

// The destination is settled before the fetch function is looked at, so a row pointing outside the
// folder gives ForaDaPasta even when there is no server. A failure once the fetch has begun
// removes the temporary file, and arquivoFinal is written on success only.
ResultadoDownload baixaArquivo(const ArquivoDaCentral &a, const std::function<void(qint64, qint64)> &progresso, QString *arquivoFinal,
                               const Protocolo &protocolo)
{
    QString erro;
    const QString destino = destinoDoArquivo(a, &erro);
    if (destino.isEmpty())
        return ResultadoDownload::ForaDaPasta;
    if (!transferencia())
        return ResultadoDownload::SemServidor;
    // into the installation folder itself a file is never overwritten
    if (QFileInfo(destino).absolutePath() == QDir(os::installFolder()).absolutePath() && QFileInfo::exists(destino))
        return ResultadoDownload::FalhaNoDownload;
    // into a temporary name first: a file that fails its check never replaces the good one
    const QString temporario = destino + QStringLiteral(".baixando");
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile::remove(temporario);
    // Calling an empty std::function throws, so missing callbacks are replaced by ones that do
    // nothing and the fetch function can call both without testing them.
    const auto semProgresso = [](qint64, qint64) {};
    if (!transferencia()(a.LocalNoFTP.trimmed(), a.NomeDoArquivo.trimmed(), temporario,
                         progresso ? progresso : std::function<void(qint64, qint64)>(semProgresso),
                         protocolo ? protocolo : Protocolo([](bool, const QString &) {}), erro)) {
        QFile::remove(temporario);
        return erro == QLatin1String("indisponivel") ? ResultadoDownload::Indisponivel : ResultadoDownload::FalhaNoDownload;
    }
    if (!confereSha256(temporario, a.Sha256)) {
        QFile::remove(temporario);
        return ResultadoDownload::ChecksumDiferente;
    }
    // QFile::rename does not overwrite an existing file, so the old one has to go first; this
    // point is reached only after the checksum matched.
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        QFile::remove(temporario);
        return ResultadoDownload::FalhaNoDownload;
    }
    if (arquivoFinal)
        *arquivoFinal = destino;
    return ResultadoDownload::Concluido;
}

TForm_CentralDeDownload::TForm_CentralDeDownload(QWidget *parent) : TForm_CentralDeDownload(licencaDoPrograma(), parent) {}

TForm_CentralDeDownload::TForm_CentralDeDownload(data::ProviderConnection &licenca, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CentralDeDownload"));
    setWindowTitle(QStringLiteral("Central de Download Carrovelox 3.0"));
    monta(licenca);
}

// Opens the data set before building the widgets that read its state. A failed open shows the
// server's message and the building goes on: the window appears without rows and with the update
// button disabled.
void TForm_CentralDeDownload::monta(data::ProviderConnection &licenca)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Escolha abaixo o arquivo que deseja atualizar em seu computador"), this));
    ClientDataSet_Central = new data::ClientDataSet(this);
    ClientDataSet_Central->setObjectName(QStringLiteral("ClientDataSet_Central"));
    ClientDataSet_Central->setRemoteServer(&licenca);
    ClientDataSet_Central->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Central->setCommandText(QStringLiteral("Select * from CentralDeDownload"));
    try {
        ClientDataSet_Central->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // the grid follows the row both ways, so the keys, "F9 " and "F10 " choose the file fetched
    auto *grade = CriaGradeConsulta(this, ClientDataSet_Central,
                                    {{QStringLiteral("Codigo"), QStringLiteral("Código"), 60, {}},
                                     {QStringLiteral("Descricao"), QStringLiteral("Descrição da Atualização"), 400, {}}},
                                    QStringLiteral("DBGrid_Central"));
    layout->addWidget(grade, 1);
    auto *detalhes = new QPlainTextEdit(this);
    detalhes->setObjectName(QStringLiteral("DBMemo_Detalhamento"));
    detalhes->setReadOnly(true);
    detalhes->setMaximumHeight(80);
    auto mostraDetalhes = [this, detalhes] {
        const data::Field *f = ClientDataSet_Central->active() ? ClientDataSet_Central->findField(QStringLiteral("DetalhamentoDoArquivo")) : nullptr;
        detalhes->setPlainText(f && !ClientDataSet_Central->isEmpty() ? f->asString() : QString());
    };
    connect(ClientDataSet_Central, &data::ClientDataSet::scrolled, detalhes, mostraDetalhes);
    // The data set was opened before scrolled was connected, so the text of the first row needs
    // this direct call.
    mostraDetalhes();
    layout->addWidget(detalhes);
    DebugListBox = new QListWidget(this);
    DebugListBox->setObjectName(QStringLiteral("DebugListBox"));
    layout->addWidget(DebugListBox);
    RzProgressBar_Atualiza = new QProgressBar(this);
    RzProgressBar_Atualiza->setObjectName(QStringLiteral("RzProgressBar_Atualiza"));
    RzProgressBar_Atualiza->setValue(0);
    layout->addWidget(RzProgressBar_Atualiza);
    dxBarButton_Atualizar = new QPushButton(QStringLiteral("Atualizar meu Computador"), this);
    dxBarButton_Atualizar->setObjectName(QStringLiteral("dxBarButton_Atualizar"));
    dxBarButton_Atualizar->setEnabled(ClientDataSet_Central->active() && !ClientDataSet_Central->isEmpty());
    connect(dxBarButton_Atualizar, &QPushButton::clicked, this, &TForm_CentralDeDownload::dxBarButton_AtualizarClick);
    auto *barra = new QHBoxLayout;
    barra->addWidget(dxBarButton_Atualizar);
    auto move = [this](bool proximo) {
        if (ClientDataSet_Central->active())
            proximo ? ClientDataSet_Central->next() : ClientDataSet_Central->prior();
    };
    for (const auto &[nome, texto, tecla, proximo] :
         {std::tuple{"dxBarButton_Anterior", "F9 ", Qt::Key_F9, false}, std::tuple{"dxBarButton_Proximo", "F10 ", Qt::Key_F10, true}}) {
        auto *b = new QPushButton(QString::fromLatin1(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFocusPolicy(Qt::NoFocus);
        const bool p = proximo;
        connect(b, &QPushButton::clicked, this, [move, p] { move(p); });
        auto *atalho = new QShortcut(QKeySequence(tecla), this);
        // The keys act only while the focus is in this window or one of its children, so F9 and
        // F10 stay free for other windows. They go through the button's click, which gives key and
        // mouse one path.
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, b, &QPushButton::click);
        barra->addWidget(b);
    }
    // "Ajuda" has no help of its own to show.
    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"), this);
    ajuda->setObjectName(QStringLiteral("dxBarButton_Ajuda"));
    ajuda->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(ajuda);
    layout->addLayout(barra);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(fechar);
    resize(640, 480);
}

void TForm_CentralDeDownload::dxBarButton_AtualizarClick()
{
    data::ClientDataSet &ds = *ClientDataSet_Central;
    if (!ds.active() || ds.isEmpty())
        return;
    auto campo = [&ds](const char *n) {
        const data::Field *f = ds.findField(QString::fromLatin1(n));
        return f ? f->asString() : QString();
    };
    // The row is copied before the fetch because the progress callback processes events, and F9 or
    // F10 may then move to another row. What is placed and run still belongs to the row that was
    // clicked.
    const ArquivoDaCentral a{campo("LocalNoFTP"), campo("NomeDoArquivo"), campo("DestinoLocal"), campo("Executar"),
                             campo("TrocarNome"), campo("ParaQual"), campo("Sha256")};
    RzProgressBar_Atualiza->setValue(0);
    // Those same events could deliver a second click in the middle of a fetch, so the button is
    // off until the result has been handled.
    dxBarButton_Atualizar->setEnabled(false);
    QString arquivo;
    const ResultadoDownload r = baixaArquivo(a, [this](qint64 feito, qint64 total) {
        // The bar counts in int, so a total of 3,000,000,000 bytes is shown as 2,147,483,647 and
        // the bar is full once that many have arrived. The maximum goes first because QProgressBar
        // ignores a value outside its range.
        RzProgressBar_Atualiza->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        RzProgressBar_Atualiza->setValue(int(qMin<qint64>(feito, INT_MAX)));
        QCoreApplication::processEvents();
    }, &arquivo, [this](bool recebida, const QString &texto) { protocolo(recebida, texto); });
    RzProgressBar_Atualiza->setValue(0);
    switch (r) {
    case ResultadoDownload::SemServidor:
        ui::messageBox(QStringLiteral("O sistema não consegui alcançar o servidor de FTP!"), ui::applicationTitle(),
                       ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;   // the button stays disabled
    case ResultadoDownload::Indisponivel:
        ui::messageBox(QStringLiteral("O Arquivo solicitado não esta disponível para download no servidor!"), ui::applicationTitle(),
                       ui::MessageButtons::Ok, ui::MessageIcon::Error);
        break;
    case ResultadoDownload::FalhaNoDownload:
    case ResultadoDownload::ForaDaPasta:
    case ResultadoDownload::ChecksumDiferente:
        ui::messageBox(QStringLiteral("Houve um problema no download do arquivo!"), ui::applicationTitle(), ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
        break;
    case ResultadoDownload::Concluido:
        // Only "SIM" in upper case leads to the question about running the file. arquivo is filled
        // here, since baixaArquivo sets it whenever it returns Concluido. startDetached lets the
        // started program live on after this one ends, with the file's own folder as its working
        // directory.
        if (a.Executar.trimmed() != QLatin1String("SIM")) {
            ui::showMessage(QStringLiteral("O Download foi concluido com sucesso, seu sistema já esta Atualizado!"));
        } else if (!ui::askYesNo(QStringLiteral(
                       "O Download foi concluido com sucesso,\rvocê deseja Executaro o arquivo agora\rpara concluir a instalação?"))) {
            ui::showMessage(QStringLiteral("A Instação não foi concluida!"));
        } else if (!QProcess::startDetached(arquivo, {}, QFileInfo(arquivo).absolutePath())) {
            ui::showMessage(QStringLiteral("Houve um problea na execução do Arquivo"));
        }
        break;
    }
    dxBarButton_Atualizar->setEnabled(true);
}

void TForm_CentralDeDownload::protocolo(bool recebida, const QString &texto)
{
    const QStringList linhas = linhasDoProtocolo(recebida, texto);
    if (linhas.isEmpty())
        return;
    DebugListBox->addItems(linhas);
    // Making the last row current scrolls the list to the newest line.
    DebugListBox->setCurrentRow(DebugListBox->count() - 1);
}

TForm_Versao::TForm_Versao(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Versao"));
    setWindowTitle(QStringLiteral("Versão Desatualizada"));
    setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sua versão do Modulo Operecional está desatualizada."), this));
    auto *link = new QPushButton(QStringLiteral("Clique aqui"), this);
    link->setObjectName(QStringLiteral("Label2"));
    link->setFlat(true);
    connect(link, &QPushButton::clicked, this, &TForm_Versao::Label2Click);
    layout->addWidget(link);
    for (const char *t : {"para obter a ultima versão desse modulo.", "Instruções",
                          "Após clicar no link acima, clique em Abrir na janela na figura abaixo.",
                          "Após o termino do download, clique em UnZip na nova janela,\r\nconforme a figura abaixo.",
                          "Feito isso, clique em Close e execute novamente o \r\nModulo Operacional."})
        layout->addWidget(new QLabel(QString::fromUtf8(t), this));
}

void TForm_Versao::Label2Click()
{
    // The address goes to the system's browser before the end of the program is requested. The
    // result of openUrl is not looked at, so the request follows either way.
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.carrovelox.com.br/down/OperacionalZip.exe")));
    SolicitaTermino();
}

} // namespace cv::shell
