/*
 * Decides and words the write-off of delivery lists without touching a widget or a server: today's
 * date and the callbacks that ask and warn come in as parameters. PreencheDatasDeEntrega walks the
 * rows in place and takes its question from perguntaDaEmissaoPosterior. The check of a typed date
 * answers with a text, where empty means accepted.
 */
#include "delivery/lists/RegrasDaBaixa.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <tuple>

namespace cv::delivery {

QList<data::FieldDef> camposDoPacoteDaBaixa()
{
    using T = data::FieldType;
    QList<data::FieldDef> campos;
    // The size has a meaning for the string fields only, such as 12 for Controle; the date fields
    // pass 0.
    for (const auto &[nome, tipo, tamanho] : std::initializer_list<std::tuple<const char *, T, int>>{
             {"DataDeEntrega", T::DateTime, 0}, {"DataDeEntregaApoio", T::DateTime, 0}, {"FilialLancamento", T::String, 2},
             {"Controle", T::String, 12}, {"DataDaOcorrencia", T::DateTime, 0}, {"NotaFiscal", T::String, 8},
             {"SerieDaNota", T::String, 12}}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        campos.append(f);
    }
    return campos;
}

bool PreencheDatasDeEntrega(QList<NotaParaBaixa> &notas, QDate data, QDate dataDoPicker, QDate dataDoDia,
                            const PerguntaDaBaixa &pergunta, const AvisoDaBaixa &aviso)
{
    // The picker's date is what is checked and quoted to the user, while `data` is what the rows
    // receive. The check stands before the loop, so this refusal leaves every row as it was.
    if (dataDoPicker > dataDoDia) {
        aviso(QString::fromUtf8(mensagemDaBaixa::DataMaiorQueHoje));
        return false;
    }
    for (NotaParaBaixa &n : notas) {
        if (n.dataDeEntrega.isValid() || n.dataDaOcorrencia.isValid())
            continue;
        // With an issue date of 10/05 and `data` of 08/05 the row is asked about. After a No, rows
        // earlier in the walk keep the date just given to them, so false does not mean an
        // untouched list here.
        if (n.dataDeEmissao.isValid() && n.dataDeEmissao > data) {
            if (!pergunta(perguntaDaEmissaoPosterior(n.notaFiscal, n.dataDeEmissao, dataDoPicker)))
                return false;
            continue;
        }
        n.dataDeEntrega = data;
    }
    return true;
}

QString recusaDaDataDigitada(QDate digitada, QDate emissao, QDate dataDoDia)
{
    // No valid date means there is nothing to compare, so it is accepted before the other checks.
    if (!digitada.isValid())
        return {};
    // The limits themselves pass: issued on 10/05, a delivery on 10/05 stays and one on 09/05 is
    // refused. Without an issue date only the check against today remains.
    if (emissao.isValid() && digitada < emissao)
        return QString::fromUtf8(mensagemDaBaixa::EntregaMenorQueEmissao);
    if (digitada > dataDoDia)
        return QString::fromUtf8(mensagemDaBaixa::EntregaMaiorQueHoje);
    return {};
}

QString perguntaDaEmissaoPosterior(const QString &notaFiscal, QDate emissao, QDate dataDoPicker)
{
    return QString::fromUtf8("Erro... Você esta Tentando baixar a Nota Fiscal nº ") + notaFiscal.trimmed() + u'\r'
        + QStringLiteral("com Entrada no Sistema em ") + text::dateToStr(emissao) + QStringLiteral(" com data de ") + u'\r'
        + text::dateToStr(dataDoPicker)
        + QString::fromUtf8(". A Data de Baixa esta errada porque é Menor que a Data de Emissão.") + u'\r'
        + QString::fromUtf8("O Sistema não vai Lançar esta Data, continua assim mesmo?");
}

QString perguntaDaBaixa(const QString &numero, double valorDasNotas, QDate dataDoDia)
{
    return QString::fromUtf8("Baixa da Relação de Entrega No ") + numero + QStringLiteral(" - Valor das Notas: ")
        + text::formatFloat(u"R$ ,#0.00", valorDasNotas).trimmed() + QStringLiteral("\r\r")
        + QString::fromUtf8("Deseja Baixar a Relação de Entrega?\r\r")
        + QString::fromUtf8("OBS: As notas sem ocorrência que ainda não estiverem baixadas e cuja data de ") + u'\r'
        + QString::fromUtf8("entrega não foi informada, serão baixadas automaticamente com a data de ")
        + text::dateToStr(dataDoDia);
}

QString perguntaDoEstorno(const QString &numero)
{
    return QString::fromUtf8("Deseja estornar todas as notas e coletas contidas nesta Relação de Entrega ") + numero
        + QStringLiteral("\r\r") + QString::fromUtf8("OBS: O Sistema vai re-ativar a RE e estornar as datas de entrega e coleta.")
        + QStringLiteral("\r\r") + QStringLiteral("Conttinua?");
}

} // namespace cv::delivery
