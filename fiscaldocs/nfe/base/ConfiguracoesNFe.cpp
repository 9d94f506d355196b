/*
 * Fills the DANFE and e-mail settings from the DANFE and MAIL sections of an INI file. Values pass
 * through small readers that turn text into numbers and flags and fall back to a given default.
 * What a missing key does depends on its kind: DANFE texts keep the value the object already has,
 * while numbers, flags and the e-mail texts return to fixed defaults.
 */
#include "fiscaldocs/nfe/base/ConfiguracoesNFe.h"

#include "platform/os/IniFile.h"

namespace cv::fiscal::nfe {

namespace {

// Text that isn't a whole number in the range of int gives padrao: " 7 " is read as 7, but "7x"
// and an empty value are not. Zero and negative numbers are accepted as they are.
int inteiro(const cv::os::IniFile &ini, const QString &secao, const QString &chave, int padrao)
{
    bool ok = false;
    const int v = ini.readString(secao, chave).trimmed().toInt(&ok);
    return ok ? v : padrao;
}

bool logico(const cv::os::IniFile &ini, const QString &secao, const QString &chave, bool padrao)
{
    return LogicoDoTexto(ini.readString(secao, chave), padrao);
}

}  // namespace

// Recognises 1, 0, true and false, ignoring case and outer spaces. Other text, such as "sim" or an
// empty value, returns atual unchanged.
bool LogicoDoTexto(const QString &texto, bool atual)
{
    const QString v = texto.trimmed();
    if (v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (v == QLatin1String("0") || v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return atual;
}

void CarregarConfiguracaoNFe(const QString &arquivo, TDanfeSettings &danfe, TfdEmailSettings &email)
{
    const cv::os::IniFile ini(arquivo);
    const QString d = QStringLiteral("DANFE");
    const auto texto = [&ini](const QString &secao, const char *chave, const QString &atual) {
        return ini.readString(secao, QLatin1String(chave), atual);
    };
    danfe.FraseContingencia = texto(d, "FraseContingencia", danfe.FraseContingencia);
    danfe.FraseHomologacao = texto(d, "FraseHomologacao", danfe.FraseHomologacao);
    danfe.ModeloRetrato = texto(d, "ModeloRetrato", danfe.ModeloRetrato);
    danfe.ModeloPaisagem = texto(d, "ModeloPaisagem", danfe.ModeloPaisagem);
    danfe.ModeloDanfeSimplificado = texto(d, "ModeloDanfeSimplificado", danfe.ModeloDanfeSimplificado);
    // Unlike the texts around it, this doesn't keep the object's current number: loading a file
    // without the key sets it back to 1.
    danfe.QtdeCopias = inteiro(ini, d, QStringLiteral("QtdeCopias"), 1);
    danfe.LogotipoEmitente = texto(d, "LogotipoEmitente", danfe.LogotipoEmitente);
    danfe.LineDelimiter = texto(d, "LineDelimiter", danfe.LineDelimiter);
    danfe.InfCplMaxCol = inteiro(ini, d, QStringLiteral("InfCplMaxCol"), 68);
    danfe.InfCplMaxRow = inteiro(ini, d, QStringLiteral("InfCplMaxRow"), 7);
    danfe.ImprimirVolume = logico(ini, d, QStringLiteral("ImprimirVolume"), false);
    danfe.ImprimirDuplicata = logico(ini, d, QStringLiteral("ImprimirDuplicata"), true);
    danfe.ImprimirUnidadeTributada = logico(ini, d, QStringLiteral("ImprimirUnidadeTributada"), false);
    danfe.ModeloRTMCCe = texto(d, "ModeloRTMCCe", danfe.ModeloRTMCCe);

    // Empty defaults mean that loading a file without this section clears addresses, server and
    // user set earlier.
    const QString m = QStringLiteral("MAIL");
    email.SetEmailRemetente(texto(m, "EmailRemetente", {}));
    email.SetEmailDestinatario(texto(m, "EmailDestinatario", {}));
    email.SetServidorSmtp(texto(m, "Servidor", {}));
    email.SetUsuario(texto(m, "Usuario", {}));
    email.SetAssunto(texto(m, "Assunto", {}));
    email.SetMensagem(texto(m, "Mensagem", {}));
    email.SetPorta(inteiro(ini, m, QStringLiteral("Porta"), 0));
    email.SetAutenticacao(logico(ini, m, QStringLiteral("Autenticacao"), false));
    email.SetCCo(texto(m, "CCo", {}));
    email.SetCC(texto(m, "CC", {}));
    email.SetTimeOut(inteiro(ini, m, QStringLiteral("TimeOut"), 30000));
    email.SetConteudoHtml(logico(ini, m, QStringLiteral("ConteudoHtml"), false));
}

}  // namespace cv::fiscal::nfe
