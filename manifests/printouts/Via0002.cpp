#include "manifests/printouts/FonteDaVia.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ViasDeTexto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "shell/Config.h"

namespace cv::manifests::printouts {

using namespace print::layout;

namespace {

const QString kRegua132(132, u'-');

QList<LayoutItem> cabecalhoDaVia0002()
{
    const Text origem = trim(fld("TipoDeEnderecoOrigem")) + " " + trim(fld("EnderecoOrigem")) + "," + trim(fld("NumeroOrigem"));
    const Text destino = trim(fld("TipoDeEnderecoDestino")) + " " + trim(fld("EnderecoDestino")) + "," + trim(fld("NumeroDestino"));
    return {
        cell(1, 1, fld("RazaoSocial")),
        cell(1, 57, "MANIFESTO DE VIAGEM"),
        cell(2, 1, kRegua132), cell(8, 1, kRegua132), cell(16, 1, kRegua132), cell(18, 1, kRegua132),
        cell(3, 1, lit("FILIAL DE ORIGEM-") + fld("SiglaOrigem")),
        cell(3, 57, lit("FILIAL DE DESTINO-") + fld("SiglaDestino")),
        cell(3, 99, "PAGINA................: "),
        cell(3, 130, masked("000", num("Pagina"))),
        cell(4, 1, origem),
        cell(4, 57, destino),
        cell(4, 99, "VIAGEM NUMERO.........: "),
        cell(4, 125, fld("NumeroDaViagem")),
        cell(5, 1, trim(fld("CidadeOrigem")) + "-" + fld("UfOrigem")),
        cell(5, 57, trim(fld("CidadeDestino")) + "-" + fld("UfDestino")),
        cell(5, 99, lit("EMISSAO...............: ") + first(10, fld("Emissao"))),
        cell(6, 1, fld("CepOrigem")),
        cell(6, 57, fld("CepDestino")),
        cell(6, 99, "MANIFESTO DE VIAGEM ..: "),
        cell(6, 125, fld("Manifesto")),
        cell(7, 1, trim(fld("FoneOrigem"))),
        cell(7, 57, trim(fld("FoneDestino"))),
        cell(9, 1, fld("Motorista")),
        cell(9, 57, lit("CNPJ-CPF.........: ") + trim(fld("Proprietario"))),
        cell(9, 99, "PLACA.................:"),
        cell(9, 125, first(8, fld("Placa"))),
        cell(10, 1, fld("NomeDoMotorista")),
        cell(10, 57, lit("PROPRIETARIO.....: ") + trim(first(21, fld("NomeDoProprietario")))),
        cell(10, 99, "PLACA CAVALO..........:"),
        cell(10, 125, first(8, fld("SegundaPlaca"))),
        cell(11, 1, trim(fld("TipoDeEndereco")) + " " + trim(fld("Endereco")) + "," + trim(fld("Numero"))),
        cell(11, 57, lit("CART. HABILITACAO: ") + trim(fld("Cnh"))),
        cell(12, 1, trim(fld("Bairro"))),
        cell(12, 57, lit("VALIDADE CNH.....: ") + trim(fld("ValidadeDaCnh"))),
        cell(13, 1, trim(fld("Cidade")) + "-" + fld("Uf")),
        cell(14, 1, trim(fld("Cep"))),
        cell(14, 57, lit("(%) PARCERIA.....: ") + fld("PercentualParceria") + "% DO FRETE TOTAL OU FRETE MINIMO DE R$ " +
                         fld("ValorMinimoParceria")),
        cell(15, 1, trim(fld("Telefone")) + " ou " + trim(fld("Celular"))),
        cell(15, 57, lit("(KGS) NF ACIMA DE: ") + fld("NfKgsAcima") + "KG(s). - VALOR POR KILO, R$ " + fld("ValorPorKilo")),
        cell(17, 1, "REMETENTE                DESTINATARIO           DESTINO       CONHECIMENTO   N.FISCAL  VOLS     PESO        "
                    "VALOR     FRETE   F.PARC"),
    };
}

// The footer from R, the line after the last row (totals printed by code before it).
QList<LayoutItem> rodapeDaVia0002()
{
    return {
        cell(run(4), 1, lit("Data Saida..: ") + first(10, fld("DataSaida"))),
        cell(run(4), 30, lit("Hora Saida..: ") + fld("HoraSaida")),
        cell(run(4), 60, lit("Arrumador...: ") + first(20, fld("Arrumador"))),
        cell(run(4), 100, lit("Conferente..: ") + first(20, fld("Conferente"))),
        cell(run(5), 1, lit("Data Chegada: ") + first(10, fld("DataPrevisaoChegada"))),
        cell(run(5), 30, lit("Hora Chegada: ") + fld("HoraPrevisaoChegada")),
        cell(run(5), 100, "Descarga....: "),
        cell(run(5), 120, "Entregas.: "),
        cell(run(6), 1, lit("Lacres......: ") + first(80, fld("Lacre"))),
        cell(run(11), 1, "Assinatura do Expedidor:_________________________________________ Assinatura do "
                         "Motorista:_________________________________________"),
        cell(run(12), 106, fld("NomeDoMotorista")),
        cell(run(14), 1, lit("Data e Hora de Impressao: ") + fld("DataHoraDaImpressao")),
    };
}

// A partnership number as printed: its shortest form, "0" when empty.
QString numeroDaParceria(const data::Field *f) { return !f || f->isNull() ? QStringLiteral("0") : formaCurta(f->asFloat()); }

TermosDeParceria leParceria(TForm_ImpressaoViagem &f, FonteDaVia &fonte)
{
    data::ClientDataSet &p = *f.ClientDataSet_PercentualDeParceiros;
    p.close();
    p.setCommandText(QStringLiteral("Select PercentualParceria,ValorMinimoParceria,NfKgsAcima,ValorPorKilo from Filial where Filial=:P0"));
    p.setParam(QStringLiteral("P0"), f.ClientDataSet_ViaManifestoNovo->fieldByName(QStringLiteral("FilialDestino"))->asString());
    p.open();
    TermosDeParceria t;
    const bool tem = !p.isEmpty();
    auto campo = [&](const char *n) { return tem ? p.findField(QLatin1String(n)) : nullptr; };
    for (const char *n : {"PercentualParceria", "ValorMinimoParceria", "NfKgsAcima", "ValorPorKilo"})
        fonte.define(QLatin1String(n), numeroDaParceria(campo(n)));
    auto valor = [&](const char *n) { const data::Field *c = campo(n); return c && !c->isNull() ? c->asFloat() : 0.0; };
    t.percentual = valor("PercentualParceria");
    t.minimo = valor("ValorMinimoParceria");
    t.valorPorKilo = valor("ValorPorKilo");
    if (const data::Field *k = campo("NfKgsAcima"); k && !k->isNull())
        t.nfKgsAcima = k->asFloat();
    return t;
}

} // namespace

double FreteParceiro(const TermosDeParceria &t, double freteTotal, double peso)
{
    if (!t.nfKgsAcima || *t.nfKgsAcima >= peso)
        return std::max(freteTotal / 100.0 * t.percentual, t.minimo);
    return peso * t.valorPorKilo;
}

QDateTime dataHoraDoServidor(TForm_ImpressaoViagem &f)
{
    auto *b = dynamic_cast<remote::ConnectionBroker *>(f.ClientDataSet_Geral->remoteServer());
    return b ? b->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime() : QDateTime();
}

QString dataHoraDaImpressao(const QDateTime &agora)
{
    return text::dateToStr(agora.date()) + u' ' + agora.time().toString(QStringLiteral("HH:mm:ss"));
}

ResultadoDaVia Via0002(TForm_ImpressaoViagem &f, bool visualizar)
{
    data::ClientDataSet &viagem = *f.ClientDataSet_ViaNovo;
    data::ClientDataSet &cnh = *f.ClientDataSet_ViagemManifestoCtrcNovo;
    FonteDaVia fonte(f);
    fonte.define(QStringLiteral("RazaoSocial"), shell::Config().RazaoSocial);
    const TermosDeParceria termos = leParceria(f, fonte);
    const QList<LayoutItem> cabecalho = cabecalhoDaVia0002();
    MolduraDoManifesto m({66, 132, false, true, QStringLiteral("Viagem ") + viagem.fieldByName(QStringLiteral("NumeroDaViagem"))->asString()},
                         visualizar);
    return m.imprime(cnh.recordCount(), [&](MolduraDoManifesto &m) {
        auto cabeca = [&] {
            fonte.define(QStringLiteral("Pagina"), double(m.pagina()));
            imprimeTabela(m, fonte, cabecalho);
        };
        cabeca();
        int linha = 19;
        int conhecimentos = 0;
        double frete = 0, freteDoParceiro = 0;
        for (cnh.first(); !cnh.eof(); cnh.next()) {
            if (linha > 60) {
                m.novaPagina();
                cabeca();
                linha = 19;
            }
            auto s = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asString(); };
            auto d = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asFloat(); };
            m.texto(linha, 1, s("NomeDoRemente").left(24));
            m.texto(linha, 26, s("NomeDoDestinatario").left(22));
            m.texto(linha, 49, s("Cidade").left(9));
            m.texto(linha, 58, u'-' + s("Uf"));
            m.texto(linha, 63, s("Conhecimento"));
            m.texto(linha, 78, s("NotaFiscal").trimmed());
            if (cnh.fieldByName(QStringLiteral("QtdeNf"))->asInteger() > 1)
                m.texto(linha, 86, QStringLiteral("+"));
            m.direitaAntes(linha, 92, s("Volumes"));
            m.direitaAntes(linha, 101, mascarado(QStringLiteral("#####0.00"), d("Peso")));
            m.direitaAntes(linha, 114, mascarado(QStringLiteral("###,##0.00"), d("ValorDaNota")));
            m.direitaAntes(linha, 124, mascarado(QStringLiteral("###,##0.00"), d("FreteTotal")));
            const double parceiro = FreteParceiro(termos, d("FreteTotal"), d("Peso"));
            m.direitaAntes(linha, 133, mascarado(QStringLiteral("###,##0.00"), parceiro));
            frete += d("FreteTotal");
            freteDoParceiro += parceiro;
            ++conhecimentos;
            ++linha;
            m.avancaEspera();
        }
        // the 15-line block moves whole to a new page when it would pass the form's end
        if (linha + 14 > 66) {
            m.novaPagina();
            cabeca();
            linha = 19;
        }
        const int r = linha;
        m.regua(r, 1, 132);
        m.direitaAntes(r + 1, 60, QStringLiteral("Total de CTRC(s) ") + mascarado(QStringLiteral("######"), conhecimentos));
        m.direitaAntes(r + 1, 124, mascarado(QStringLiteral("###,##0.00"), frete));
        m.direitaAntes(r + 1, 133, mascarado(QStringLiteral("###,##0.00"), freteDoParceiro));
        // the aggregate totals stop at the first one that has no value
        struct Total {
            const char *agregado;
            std::function<void(double)> imprime;
        };
        const Total totais[] = {
            {"TotalQtdeNf", [&](double v) { m.texto(r + 1, 1, QStringLiteral("Total de NF(s) ") + formaCurta(v)); }},
            {"VolumesTotal", [&](double v) { m.direitaAntes(r + 1, 92, mascarado(QStringLiteral("########"), v)); }},
            {"PesoTotal", [&](double v) { m.direitaAntes(r + 1, 101, mascarado(QStringLiteral("#####0.00"), v)); }},
            {"ValorDaNotaTotal", [&](double v) { m.direitaAntes(r + 1, 114, mascarado(QStringLiteral("###,##0.00"), v)); }},
        };
        for (const Total &t : totais) {
            const QVariant v = cnh.aggregateValue(QLatin1String(t.agregado));
            bool ok = false;
            const double n = v.isNull() ? 0 : v.toDouble(&ok);
            if (!ok)
                break;
            t.imprime(n);
        }
        fonte.define(QStringLiteral("DataHoraDaImpressao"), dataHoraDaImpressao(dataHoraDoServidor(f)));
        imprimeTabela(m, fonte, rodapeDaVia0002(), r);
    });
}

} // namespace cv::manifests::printouts
