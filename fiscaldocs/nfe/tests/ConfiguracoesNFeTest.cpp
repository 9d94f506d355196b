/*
 * Fixes the values of newly built print, mail and auditor settings, the callback of the
 * certificate list, and what the loader takes from an INI file. Each test builds its own objects
 * and shares no state with the others. The loader test writes a temporary file and loads it into
 * new settings, so keys missing from the file show the defaults that apply.
 */
#include "fiscaldocs/nfe/base/ConfiguracoesNFe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;

namespace {

TEST(ConfiguracoesNFeTest, NewSettingsHoldThePublishedValues)
{
    const TDanfeSettings d;
    EXPECT_EQ(d.FraseContingencia, "Danfe em contingência - Impresso em decorrência de problemas técnicos");
    EXPECT_EQ(d.FraseHomologacao, "SEM VALOR FISCAL");
    EXPECT_EQ(d.QtdeCopias, 1);
    EXPECT_EQ(d.InfCplMaxCol, 68);
    EXPECT_EQ(d.InfCplMaxRow, 7);
    EXPECT_TRUE(d.ImprimirDuplicata);
    EXPECT_FALSE(d.ImprimirVolume);
    EXPECT_FALSE(d.ImprimirUnidadeTributada);
    EXPECT_EQ(d.LineDelimiter, "|");
    EXPECT_TRUE(d.ModeloRetrato.isEmpty() && d.ModeloRTMCCe.isEmpty() && d.LogotipoEmitente.isEmpty());

    const TfdEmailSettings e;
    EXPECT_EQ(e.Porta(), 0);
    EXPECT_EQ(e.TimeOut(), 0);
    EXPECT_FALSE(e.Autenticacao());
    EXPECT_FALSE(e.ConteudoHtml());
    EXPECT_TRUE(e.ServidorSmtp().isEmpty());
    const TAuditorSettings a;
    EXPECT_TRUE(a.HeightHtml.isEmpty() && a.WidthHtml.isEmpty());
}

TEST(ConfiguracoesNFeTest, TheCertificateHandlerSeesTheListFilled)
{
    TfdCertStringNFe lista;
    int chamadas = 0;
    QStringList visto;
    QString texto;
    lista.AoAlterarTexto = [&](const QString &t) {
        ++chamadas;
        // Copies the list during the call, which shows that it is already filled when the handler
        // runs.
        visto = lista;
        texto = t;
    };
    lista.SetText(QStringLiteral("EMPRESA:12345678000195\r\nOUTRA"));
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(visto, (QStringList{"EMPRESA:12345678000195", "OUTRA"}));
    // The handler gets the text as passed in, with its line break, not the split lines.
    EXPECT_EQ(texto, "EMPRESA:12345678000195\r\nOUTRA");
    // Without a handler the text must still be taken in, and no empty function called.
    TfdCertStringNFe semHandler;
    semHandler.SetText(QStringLiteral("A"));
    EXPECT_EQ(semHandler.size(), 1);
}

TEST(ConfiguracoesNFeTest, TheLoaderReadsDanfeAndMail)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nfeConfig.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both print flags are the opposite of their defaults, so the checks cannot pass on values the
    // loader never read.
    f.write("[DANFE]\r\nModeloRetrato=Retrato.fr3\r\nQtdeCopias=2\r\nImprimirDuplicata=0\r\nImprimirVolume=1\r\n"
            "LineDelimiter=;\r\n"
            "[MAIL]\r\nServidor=smtp.exemplo\r\nPorta=587\r\nAutenticacao=1\r\nUsuario=nfe\r\nSenha=segredo\r\n"
            "EmailRemetente=nfe@exemplo\r\nConteudoHtml=1\r\n");
    // Closing writes out the buffered text before the loader opens the file.
    f.close();
    TDanfeSettings d;
    TfdEmailSettings e;
    CarregarConfiguracaoNFe(arquivo, d, e);
    EXPECT_EQ(d.ModeloRetrato, "Retrato.fr3");
    EXPECT_EQ(d.QtdeCopias, 2);
    EXPECT_FALSE(d.ImprimirDuplicata);
    EXPECT_TRUE(d.ImprimirVolume);
    EXPECT_EQ(d.LineDelimiter, ";");
    EXPECT_EQ(d.InfCplMaxCol, 68);   // absent: the table's value
    EXPECT_EQ(d.InfCplMaxRow, 7);
    EXPECT_EQ(d.FraseHomologacao, "SEM VALOR FISCAL");
    EXPECT_EQ(e.ServidorSmtp(), "smtp.exemplo");
    EXPECT_EQ(e.Porta(), 587);
    EXPECT_TRUE(e.Autenticacao());
    EXPECT_EQ(e.Usuario(), "nfe");
    EXPECT_EQ(e.EmailRemetente(), "nfe@exemplo");
    EXPECT_TRUE(e.ConteudoHtml());
    // The file has no timeout: loading turns the 0 of a new object into 30000.
    EXPECT_EQ(e.TimeOut(), 30000);
    // A password written in the file in clear is not taken up.
    EXPECT_EQ(e.Senha(), "");
}

}  // namespace
