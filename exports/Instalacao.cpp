/*
 * Answers which special export rules apply by matching the installation name, case included,
 * against fixed names, and words the message for a value not set.
 */
#include "exports/Instalacao.h"

#include "shell/Config.h"

namespace cv::exports::instalacao {

QString nome(const shell::TConfig &c) { return c.NomeFantasia.trimmed(); }

// Trims again, so a name that did not come through nome() matches too.
bool fortesComTabelaDeValores(const QString &nome) { return nome.trimmed() == QLatin1String("CABRUNEL"); }
bool daJlm(const QString &nome) { return nome.trimmed() == QLatin1String("JLM"); }
bool arquivosContabeisEm042(const QString &nome) { return nome.trimmed() == QLatin1String("RODOVIARIO KDW"); }
bool g5ComModoPercentual(const QString &nome)
{
    const QString n = nome.trimmed();
    return n == QLatin1String("CALVENTO") || n == QLatin1String("TRANSCABRUNEL") || n == QLatin1String("FELQUIRO");
}
bool portoSeguroComCodigoPorSerie(const QString &nome) { return nome.trimmed() == QLatin1String("ZANQUESA"); }
bool portoSeguroComCodigoUnico(const QString &nome) { return nome.trimmed() == QLatin1String("GORTESCA"); }
bool citnetSemPagadoresDaInstalacao(const QString &nome) { return nome.trimmed() == QLatin1String("FELQUIRO"); }

QString faltaDadoDaInstalacao(const char *chave)
{
    // The key takes the place of %1, as in "É necessário informar Itau.PagadoresForaDoCitnet nos
    // Dados da Instalação".
    return QString::fromUtf8("É necessário informar %1 nos Dados da Instalação").arg(QString::fromLatin1(chave));
}

} // namespace cv::exports::instalacao
