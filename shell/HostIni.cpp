/*
 * Finds out which server the program connects to, from an ini file that is created by asking the
 * user when it does not exist. LeHostIni picks a company, stores its name under Login, saves the
 * file and only then fills the connection fields of TConfig. Companies are told apart by a number
 * appended to the key names, with no number for the first one. The remaining functions work on the
 * same file: two keep the last user and branch, one lists the companies.
 */
#include "shell/HostIni.h"

#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "shell/Config.h"

#include <QDir>

namespace cv::shell {

namespace {
const QString kHost = QStringLiteral("Host");
const QString kLogin = QStringLiteral("Login");
const QString kPadrao = QStringLiteral("SERVIDOR PADRAO");

// Outer blanks are accepted, so " 80 " gives 80, while an empty text or "80a" throws. The message
// quotes the text as it was read, before trimming.
int portaComoInteiro(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroDeConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto).toStdString());
    return v;
}
} // namespace

QString caminhoDoHostIni()
{
    return QDir(cv::os::installFolder()).filePath(QStringLiteral("Host.Ini"));
}

QString LeHostIni(const QString &Modulo, TConfig &config, HostIniInteracao &ui, const QString &caminho, const QDate &hoje)
{
    // Name and GUID are set as a pair, and only when the name is blank, so a name already
    // configured keeps the GUID that came with it.
    if (config.ServidorAcesso.trimmed().isEmpty()) {
        config.ServidorAcesso = QStringLiteral("ServidorLicencas.Server_Acesso");
        config.ServidorAcessoGuid = QStringLiteral("{A372EC80-4363-48A7-8BA7-B65197CD0098}");
    }
    cv::os::IniFile ini(caminho);

    if (!ini.exists()) {
        const QString servidor = ui.perguntaTexto(QStringLiteral("Identificação do Servidor"), QStringLiteral("Digite o Nome ou IP do Servidor"));
        // Only a blank server name gives up, before anything is written, so the next start asks
        // again. A blank port or database name does not stop the creation.
        if (servidor.trimmed().isEmpty()) {
            ui.solicitaTermino();
            return {};
        }
        const QString porta = ui.perguntaTexto(QStringLiteral("Identificação da Porta"), QStringLiteral("Digite a Porta Utilizada"));
        const QString banco = ui.perguntaTexto(QStringLiteral("Nome do Banco de Dados"), QStringLiteral("Digite o Nome do Banco de Dados"));
        // The database password stays on the server: the key is kept, empty, and never asked for.
        config.BancoDeDados = banco.trimmed();
        config.SenhaDoBancoDeDados.clear();
        ini.writeString(kHost, QStringLiteral("Servidor"), servidor);
        ini.writeString(kHost, QStringLiteral("Nome"), kPadrao);
        ini.writeString(kHost, QStringLiteral("Porta"), porta);
        ini.writeString(kHost, QStringLiteral("BancoDeDados"), banco);
        ini.writeString(kHost, QStringLiteral("SenhaDoBancoDeDados"), QString());
        ini.writeString(QStringLiteral("TipoDeConexao"), QStringLiteral("Conexao"), QStringLiteral("Socket"));
        ini.writeString(kLogin, kHost, kPadrao);
        ini.writeString(QStringLiteral("Atualização"), QStringLiteral("Última"), hoje.toString(QStringLiteral("dd/MM/yyyy")));
        ini.save();
    }

    QString host;
    QString nomeEscolhido;
    QString indice;
    // The presence of Servidor1 decides whether there is a choice to make; without it the
    // unnumbered keys are the only company.
    if (!ini.readString(kHost, QStringLiteral("Servidor1")).isEmpty()) {
        const QString lembrado = ini.readString(kLogin, kHost, kPadrao);
        // nomes and hosts grow together, so one index serves both lists and is also the number in
        // the key names; index 0 is the unnumbered company.
        QStringList nomes{ini.readString(kHost, QStringLiteral("Nome"))};
        QStringList hosts{ini.readString(kHost, QStringLiteral("Servidor"))};
        int preselecionado = 0;
        for (int n = 1;; ++n) {
            const QString servidor = ini.readString(kHost, QStringLiteral("Servidor%1").arg(n));
            // The first gap ends the list: with Servidor1 and Servidor3 but no Servidor2, only the
            // unnumbered company and number 1 are found.
            if (servidor.isEmpty())
                break;
            nomes.append(ini.readString(kHost, QStringLiteral("Nome%1").arg(n)));
            hosts.append(servidor);
            // If two numbered companies share the remembered name, the later one wins. With no
            // match the preselection stays at 0.
            if (nomes.last() == lembrado)
                preselecionado = n;
        }
        int escolhido = preselecionado;
        if (Modulo.trimmed() == QLatin1String("Console")) {
            const QString caption = Modulo + QStringLiteral(" - ") + QStringLiteral("Selecione a empresa desejada");
            const int ok = ui.escolheHost(caption, nomes, preselecionado, escolhido);
            // A cancelled dialog gives an empty host, yet escolhido still holds the entry selected
            // on closing, and the name and suffix below come from it.
            host = ok >= 0 ? hosts.value(ok).trimmed() : QString();
            if (ok >= 0)
                escolhido = ok;
        } else {
            // The main program was started for the company the launcher chose: use it without asking.
            host = hosts.value(preselecionado).trimmed();
        }
        // An index outside the list falls back to the preselected company, so the name and the
        // suffix below always refer to an existing entry.
        if (escolhido < 0 || escolhido >= nomes.size())
            escolhido = preselecionado;
        nomeEscolhido = nomes.value(escolhido);
        indice = QString::number(escolhido);
    } else {
        host = ini.readString(kHost, QStringLiteral("Servidor")).trimmed();
    }

    // This name is how a choice made in "Console" reaches the other modules: they find it again as
    // the remembered company and connect without asking. With a single company the name written is
    // empty.
    ini.writeString(kLogin, kHost, nomeEscolhido);
    // Fills in the port left blank at creation with the value config already holds. It applies to
    // the unnumbered key only.
    if (ini.readString(kHost, QStringLiteral("Porta")).isEmpty())
        ini.writeString(kHost, QStringLiteral("Porta"), QString::number(config.Porta));
    ini.save();

    // Index 0 and the single company both end with an empty suffix and read "Porta"; index 2 reads
    // "Porta2", "BancoDeDados2" and so on.
    const QString sufixo = indice.trimmed() == QLatin1String("0") ? QString() : indice;
    // Throws ErroDeConversao when the port is not a whole number; the file is already saved by
    // then, and the assignments below are not reached.
    config.Porta = portaComoInteiro(ini.readString(kHost, QStringLiteral("Porta") + sufixo));
    config.Host = host;
    config.BancoDeDados = ini.readString(kHost, QStringLiteral("BancoDeDados") + sufixo);
    config.SenhaDoBancoDeDados = ini.readString(kHost, QStringLiteral("SenhaDoBancoDeDados") + sufixo);
    config.ChaveDoTicket.clear();   // it belonged to the ticket the line above replaced
    config.Login = cortado(ini.readString(kLogin, QStringLiteral("Usuario")), 15);
    config.Compacta = ini.readString(kHost, QStringLiteral("Compacta") + sufixo);
    return host;
}

// Usuario written here is what LeHostIni later puts in config.Login. The result is that of the
// save, so the caller can tell whether the login was recorded.
bool gravaLoginLembrado(const QString &caminho, const QString &usuario, const QString &filial)
{
    cv::os::IniFile ini(caminho);
    ini.writeString(kLogin, QStringLiteral("Usuario"), usuario);
    ini.writeString(kLogin, QStringLiteral("Filial"), filial);
    return ini.save();
}

LoginLembrado leLoginLembrado(const QString &caminho)
{
    const cv::os::IniFile ini(caminho);
    return {cortado(ini.readString(kLogin, QStringLiteral("Usuario")), 15),
            ini.readString(kLogin, QStringLiteral("Filial")).left(2)};
}

QList<ServidorDoHostIni> servidoresDoHostIni(const QString &caminho)
{
    const cv::os::IniFile ini(caminho);
    QList<ServidorDoHostIni> out;
    if (!ini.exists())
        return out;
    for (int n = 0;; ++n) {
        const QString sufixo = n == 0 ? QString() : QString::number(n);
        const QString servidor = ini.readString(kHost, QStringLiteral("Servidor") + sufixo);
        // The unnumbered company is listed even when its server is empty; from number 1 on, an
        // empty server ends the list.
        if (servidor.isEmpty() && n > 0)
            break;
        out.append({ini.readString(kHost, QStringLiteral("Nome") + sufixo), servidor, ini.readString(kHost, QStringLiteral("Porta") + sufixo),
                    ini.readString(kHost, QStringLiteral("BancoDeDados") + sufixo), ini.readString(kHost, QStringLiteral("Compacta") + sufixo)});
    }
    return out;
}

} // namespace cv::shell
