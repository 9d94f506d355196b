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
    // print, e-mail and the other queries (groups 5 to 7) join with the query screen's views
    c.grupos = {
        {GrupoConhecimento, QStringLiteral("F3-Conhecimento"), QString::fromUtf8("Consulta de Conhecimento por Número do Conhecimento")},
        {GrupoNotaFiscal, QStringLiteral("F4-Nota Fiscal"), QString::fromUtf8("Consulta de Conhecimento por Número da Nota Fiscal")},
        {GrupoControle, QStringLiteral("F5-Controle"), QString::fromUtf8("Consulta de Conhecimento por Número de Controle")},
        {GrupoRemetente, QStringLiteral("F6-Remetente"), QStringLiteral("Consulta de Conhecimento por Remetente")},
        {GrupoDestinatario, QString::fromUtf8("F7-Destinatário"), QString::fromUtf8("Consulta de Conhecimento por Destinatário")},
    };
    return c;
}

TForm_ConsultaCtrcVantorel::TForm_ConsultaCtrcVantorel(remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_CtrcPorNumero(configuracaoDaConsulta(), licenca, nullptr, parent)
{
}

void registraTelasPorNumero()
{
    ui::registerScreen(QStringLiteral("TForm_ConsultaCtrcVantorel"), [] { return new TForm_ConsultaCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_BaixaCtrcVantorel"), [] { return new TForm_BaixaCtrcVantorel; });
    registraTelaConhecimentosAguardandoImpressao();
    registraTelasDeMinuta();
    registraTelaNotasNoDeposito();
    registraOperacoesPorNumero();
}

} // namespace cv::billoflading
