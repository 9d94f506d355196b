#pragma once
// The settings objects the NF-e component owns and publishes (print, e-mail and auditor), its
// list of certificate names, the empty dataset class of the DANFE data, and the loader that
// fills the print and e-mail settings from the component's configuration file.
#include "fiscaldocs/cte_mdfe/ConfiguracaoDeEmail.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "platform/data/ClientDataSet.h"

#include <QString>

namespace cv::fiscal::nfe {

// Print settings of the DANFE: every setter only stores.
struct TDanfeSettings
{
    QString FraseContingencia = QStringLiteral("Danfe em contingência - Impresso em decorrência de problemas técnicos");
    QString FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    QString ModeloRetrato;
    QString ModeloPaisagem;
    QString ModeloDanfeSimplificado;
    int QtdeCopias = 1;
    QString LogotipoEmitente;
    // Stands for a line break in free texts.
    QString LineDelimiter = QStringLiteral("|");
    int InfCplMaxCol = 68;
    int InfCplMaxRow = 7;
    bool ImprimirVolume = false;
    bool ImprimirDuplicata = true;
    bool ImprimirUnidadeTributada = false;
    QString ModeloRTMCCe;
};

// The NF-e's own e-mail settings (the events component receives the same object). The
// password lives in memory only: the loader never reads it from the file, the caller hands
// it in from the server's store.
class TfdEmailSettings : public cv::fiscal::ConfiguracaoDeEmail
{
public:
    bool ConteudoHtml() const { return m_conteudoHtml; }
    void SetConteudoHtml(bool v) { m_conteudoHtml = v; }

private:
    bool m_conteudoHtml = false;
};

// Height and width of the outside validator client's HTML output.
struct TAuditorSettings
{
    QString HeightHtml;
    QString WidthHtml;
};

// The certificate names: assigning the whole text hands it to the handler after the list is
// filled, as the CT-e's list does.
class TfdCertStringNFe : public cv::fiscal::TfdCertStringCTe
{
};

// The DANFE data's working datasets.
class TfdDataSet : public cv::data::ClientDataSet
{
public:
    using cv::data::ClientDataSet::ClientDataSet;
};

// The component's words for a flag: "1"/"0", and "True"/"False" (any case) as it writes them;
// anything else keeps `atual`.
bool LogicoDoTexto(const QString &texto, bool atual);

// Fills the print settings from the section "DANFE" (keys spelled as the properties; absent
// numbers and flags keep the values above) and the e-mail settings from "MAIL" ("Servidor"
// for ServidorSmtp, TimeOut 30000 when absent).
void CarregarConfiguracaoNFe(const QString &arquivo, TDanfeSettings &danfe, TfdEmailSettings &email);

}  // namespace cv::fiscal::nfe
