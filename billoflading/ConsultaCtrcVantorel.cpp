/*
 * Sets up the by-number query screen and enters it, together with its sister screens, in the
 * screen registry. The configuration is built once per form and handed to the base class by the
 * form's constructor, which takes its search groups, key captions and titles from it. Registration
 * directly names two forms and leaves the rest to the functions of their own modules.
 */
#include "billoflading/ConsultaCtrcVantorel.h"
#include "billoflading/ConhecimentosAguardandoImpressao.h"
#include "billoflading/Minutas.h"
#include "billoflading/NotasNoDeposito.h"

#include "billoflading/BaixaCtrcVantorel.h"
#include "billoflading/OperacoesCtrcVantorel.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::billoflading {

ConfiguracaoPorNumero configuracaoDaConsulta()
{
    ConfiguracaoPorNumero c;
    c.classe = QStringLiteral("TForm_ConsultaCtrcVantorel");
    c.legenda = QString::fromUtf8("Consulta de Conhecimento por Número do Conhecimento");
    c.telaDeConsulta = true;
    c.mostraAgendamento = true;
    // The last three groups act on a bill already found, so they carry no search title.
    c.grupos = {
        {GrupoConhecimento, QStringLiteral("F3-Conhecimento"), QString::fromUtf8("Consulta de Conhecimento por Número do Conhecimento")},
        {GrupoNotaFiscal, QStringLiteral("F4-Nota Fiscal"), QString::fromUtf8("Consulta de Conhecimento por Número da Nota Fiscal")},
        {GrupoControle, QStringLiteral("F5-Controle"), QString::fromUtf8("Consulta de Conhecimento por Número de Controle")},
        {GrupoRemetente, QStringLiteral("F6-Remetente"), QStringLiteral("Consulta de Conhecimento por Remetente")},
        {GrupoDestinatario, QString::fromUtf8("F7-Destinatário"), QString::fromUtf8("Consulta de Conhecimento por Destinatário")},
        {GrupoImpressao, QStringLiteral("F8-Imprimir Conhecimento"), {}},
        {GrupoEmail, QStringLiteral("F9-Enviar Copia via Email"), {}},
        {GrupoOutrasConsultas, QStringLiteral("F10-Outras Consultas"), {}},
    };
    return c;
}

void registraTelasPorNumero()
{
    // The factory passes no brokers, so the form falls back on its null defaults.
    ui::registerScreen(QStringLiteral("TForm_ConsultaCtrcVantorel"), [] { return new TForm_ConsultaCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_BaixaCtrcVantorel"), [] { return new TForm_BaixaCtrcVantorel; });
    registraTelaConhecimentosAguardandoImpressao();
    registraTelasDeMinuta();
    registraTelaNotasNoDeposito();
    registraOperacoesPorNumero();
}

} // namespace cv::billoflading
