// The pre-printed manifest forms with the trip's contract: "0003" (every selected manifest,
// marked after a real print) and "0005" (one manifest on the long form).
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/LeituraDasVias.h"
#include "manifests/printouts/MolduraDoManifesto.h"
#include "manifests/printouts/ViasDePreImpresso.h"
#include "manifests/server/MarcacaoDaImpressao.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Diversos.h"

#include <optional>

namespace cv::manifests::printouts {

namespace {

using namespace leitura;

// A number by mask as text joins and right-aligned items take it: not padded to the mask.
QString formatado(const QString &mascara, double valor) { return text::formatFloat(mascara, valor); }

// The contract's entry of a code, as its first row with that code; none when it has none.
struct LancamentoDoContrato {
    double debito = 0;
    double credito = 0;
};
std::optional<LancamentoDoContrato> lancamentoDoContrato(TForm_ImpressaoViagem &dados, const char *codigo)
{
    data::ClientDataSet &contrato = *dados.ClientDataSet_ContratoDeFrete;
    if (!contrato.active() || contrato.isEmpty())
        return std::nullopt;
    data::ClientDataSet &l = *dados.ClientDataSet_ContratoDeFreteLcto;
    if (!l.active())
        l.open();
    for (l.first(); !l.eof(); l.next())
        if (aparado(l, "CodigoDoLancamento") == QLatin1String(codigo))
            return LancamentoDoContrato{numero(l, "Debito"), numero(l, "Credito")};
    return std::nullopt;
}

// An aggregate of the contract's entries; 0 when it cannot be read.
double totalDoContrato(TForm_ImpressaoViagem &dados, const char *nome)
{
    data::ClientDataSet &contrato = *dados.ClientDataSet_ContratoDeFrete;
    if (!contrato.active() || contrato.isEmpty())
        return 0;
    data::ClientDataSet &l = *dados.ClientDataSet_ContratoDeFreteLcto;
    if (!l.active())
        l.open();
    const QVariant v = l.aggregateValue(QLatin1String(nome));
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

double agregadoDosConhecimentos(TForm_ImpressaoViagem &dados, const char *nome)
{
    const QVariant v = dados.ClientDataSet_ViagemManifestoCtrcNovo->aggregateValue(QLatin1String(nome));
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

bool temContrato(TForm_ImpressaoViagem &dados)
{
    return dados.ClientDataSet_ContratoDeFrete->active() && !dados.ClientDataSet_ContratoDeFrete->isEmpty();
}

data::ClientDataSet &conhecimentosAbertos(TForm_ImpressaoViagem &dados)
{
    data::ClientDataSet &c = *dados.ClientDataSet_ViagemManifestoCtrcNovo;
    if (!c.active())
        c.open();
    return c;
}

// ---- "0003" --------------------------------------------------------------------------------

class FormularioDoContrato {
public:
    FormularioDoContrato(TForm_ImpressaoViagem &d, MolduraDoManifesto &m, bool frete, int totalDeManifestos, QStringList obs)
        : dados(d), via(m), frete(frete), n(totalDeManifestos), observacoes(std::move(obs))
    {
    }

    void imprime()
    {
        data::ClientDataSet &manifestos = *dados.ClientDataSet_ViaManifestoNovo;
        int i = 1;
        bool primeiraPagina = true;
        for (; !manifestos.eof(); manifestos.next(), ++i) {
            if (!primeiraPagina)
                via.novaPagina();
            primeiraPagina = false;
            imprimeManifesto(i);
            series << texto(manifestos, "Serie").trimmed();
            numeros << texto(manifestos, "Manifesto").trimmed();
        }
        // the last page carries the goods of the whole print
        via.direitaAntes(46, 137, QStringLiteral("Valor total da mercadoria: ") + formatado(QStringLiteral(",#0.00"), valorDaImpressao));
    }

    QStringList series, numeros;
    bool valoresImpressos = false;

private:
    void imprimeManifesto(int i)
    {
        const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
        data::ClientDataSet &cnh = conhecimentosAbertos(dados);
        double somaFrete = 0, somaCif = 0, somaFob = 0, somaTaxado = 0;
        int linhas = 0;
        cnh.first();
        for (;;) {
            paginaFixa(i);
            int linha = 12;
            for (; !cnh.eof() && linha <= 43; cnh.next(), ++linha, ++linhas) {
                via.texto(linha, 2, inicio(cnh, "NomeDoRemente", 21));
                via.texto(linha, 24, inicio(cnh, "NomeDoDestinatario", 22));
                via.texto(linha, 48, inicio(cnh, "Cidade", 10));
                via.texto(linha, 60, texto(cnh, "Uf"));
                via.texto(linha, 64, texto(cnh, "Conhecimento"));
                via.texto(linha, 74, aparado(cnh, "NotaFiscal"));
                if (numero(cnh, "QtdeNf") > 1)
                    via.texto(linha, 89, QStringLiteral("+"));
                const double peso = numero(cnh, "Peso");
                const double taxado = std::max(peso, numero(cnh, "PesoCubado"));
                via.direitaAntes(linha, 86, texto(cnh, "Volumes"));
                via.direitaAntes(linha, 98, formatado(QStringLiteral("#####0.00"), peso));
                via.direitaAntes(linha, 110, formatado(QStringLiteral("#####0.00"), taxado));
                via.direitaAntes(linha, 123, formatado(QStringLiteral("###,##0.00"), numero(cnh, "ValorDaNota")));
                const double frt = numero(cnh, "FreteTotal");
                if (frete)
                    via.direitaAntes(linha, 131, formatado(QStringLiteral("###,##0.00"), frt));
                via.texto(linha, 135, texto(cnh, "CifFob"));
                somaFrete += frt;
                const QString cf = aparado(cnh, "CifFob");
                if (cf == QLatin1String("CIF"))
                    somaCif += frt;
                else if (cf == QLatin1String("FOB"))
                    somaFob += frt;
                somaTaxado += taxado;
                valorDaImpressao += numero(cnh, "ValorDaNota");
                via.avancaEspera();
            }
            if (cnh.eof()) {
                totais(linha, linhas, somaFrete, somaCif, somaFob, somaTaxado);
                break;
            }
            via.novaPagina();
        }
        (void)m;
    }

    void totais(int r, int linhas, double somaFrete, double somaCif, double somaFob, double somaTaxado)
    {
        via.texto(r, 2, QString(135, u'-'));
        const int l = r + 1;
        // a manifest without weight has no freight per kilo: 0 rather than a division by zero
        via.texto(l, 2, QStringLiteral("Frete Kilo ") + formatado(QStringLiteral("##0.00000"), somaTaxado != 0 ? somaFrete / somaTaxado : 0.0));
        via.texto(l, 27, QStringLiteral("Total de NF(s) ") + formaCurta(agregadoDosConhecimentos(dados, "TotalQtdeNf")));
        via.direitaAntes(l, 80, QStringLiteral("Total de CTRC(s) ") + formatado(QStringLiteral("######"), linhas));
        via.direitaAntes(l, 86, formaCurta(agregadoDosConhecimentos(dados, "VolumesTotal")));
        via.direitaAntes(l, 98, formaCurta(agregadoDosConhecimentos(dados, "PesoTotal")));
        via.direitaAntes(l, 110, formatado(QStringLiteral("#####0.00"), somaTaxado));
        via.direitaAntes(l, 123, formatado(QStringLiteral("###,##0.00"), agregadoDosConhecimentos(dados, "ValorDaNotaTotal")));
        if (frete) {
            via.direitaAntes(l, 131, formatado(QStringLiteral("###,##0.00"), somaFrete));
            via.direitaAntes(l + 1, 131, formatado(QStringLiteral("###,##0.00"), somaCif));
            via.texto(l + 1, 135, QStringLiteral("CIF"));
            via.direitaAntes(l + 2, 131, formatado(QStringLiteral("###,##0.00"), somaFob));
            via.texto(l + 2, 135, QStringLiteral("FOB"));
        }
    }

    // Heading, trip block and contract block: on every page.
    void paginaFixa(int i)
    {
        const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
        const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
        const QString doManifesto = aparado(m, "SiglaOrigem") + u'/' + aparado(m, "SiglaDestino") + u' ' + texto(m, "Manifesto");
        via.texto(2, 112, doManifesto);
        via.texto(3, 112, texto(v, "NumeroDaViagem"));
        via.texto(4, 112, data(v, "Emissao"));
        via.texto(6, 14, texto(v, "NomeDoMotorista"));
        via.texto(6, 75, aparado(v, "Cnh"));
        via.texto(6, 119, inicio(v, "Placa", 8));
        via.texto(7, 14, endereco(v, "TipoDeEndereco", "Endereco", "Numero"));
        via.texto(7, 75, aparado(v, "ValidadeDaCnh"));
        via.texto(7, 119, inicio(v, "SegundaPlaca", 8));
        via.texto(8, 14, aparado(v, "Cidade") + u'-' + texto(v, "Uf"));
        via.texto(8, 75, inicio(v, "NomeDoProprietario", 30).trimmed());
        via.texto(8, 119, texto(v, "Motorista"));
        via.texto(9, 14, aparado(v, "Telefone"));
        via.texto(9, 75, aparado(v, "Celular"));

        via.texto(46, 2, QStringLiteral("LACRE: ") + texto(v, "Lacre"));
        via.texto(47, 12, data(v, "DataSaida"));
        via.texto(47, 36, texto(v, "HoraSaida"));
        via.texto(47, 62, data(v, "DataPrevisaoChegada"));
        via.texto(47, 88, texto(v, "HoraPrevisaoChegada"));
        via.texto(48, 2, observacoes.value(0));
        via.texto(49, 2, observacoes.value(1));

        const data::ClientDataSet &c = *dados.ClientDataSet_ContratoDeFrete;
        via.texto(51, 60, QStringLiteral(" CONTRATO         :"));
        via.texto(51, 80, texto(c, "Contrato"));
        via.texto(52, 80, texto(m, "NumeroDaViagem"));
        via.texto(53, 80, doManifesto);
        via.texto(56, 17, texto(v, "NomeDoProprietario"));
        via.texto(57, 17, texto(c, "Placa"));
        via.texto(58, 17, endereco(v, "TipoDeEnderecoProprietario", "EnderecoProprietario", "NumeroProprietario"));
        via.texto(59, 17, aparado(v, "CidadeProprietario") + QStringLiteral(" - ") + texto(v, "UfProprietario"));
        via.texto(60, 17, aparado(v, "TelefoneProprietario") + QStringLiteral("  ") + aparado(v, "CelularProprietario"));
        via.texto(61, 17, texto(v, "Proprietario"));
        via.texto(62, 17, texto(v, "NomeDoMotorista"));
        via.texto(63, 17, data(c, "Emissao"));
        const bool condicao = aparado(m, "FilialDestino") == aparado(c, "FilialDestino") || i >= n;
        if (condicao && !valoresImpressos) {
            valoresDoContrato();
            valoresImpressos = true;
        } else {
            for (int l = 54; l <= 63; ++l)
                via.texto(l, 80, QStringLiteral("**********"));
        }
    }

    void valoresDoContrato()
    {
        const QString mascara = QStringLiteral("######0.00");
        auto valor = [&](int linha, const char *codigo, bool credito) {
            const std::optional<LancamentoDoContrato> l = lancamentoDoContrato(dados, codigo);
            if (l)
                via.numero(linha, 80, mascara, credito ? l->credito : l->debito);
            return l;
        };
        valor(54, "001", true);
        valor(55, "010", true);
        const auto d002 = valor(56, "002", false);
        const auto c005 = valor(57, "005", true);
        via.numero(58, 80, mascara, (d002 ? d002->debito : 0.0) + (c005 ? c005->credito : 0.0));
        valor(59, "011", false);
        if (!valor(60, "004", false))
            via.texto(60, 86, QStringLiteral("0,00"));
        if (!valor(61, "006", false))
            via.texto(61, 86, QStringLiteral("0,00"));
        via.numero(63, 80, mascara, totalDoContrato(dados, "TotalCredito") - totalDoContrato(dados, "TotalDebito"));
    }

    TForm_ImpressaoViagem &dados;
    MolduraDoManifesto &via;
    const bool frete;
    const int n;
    const QStringList observacoes;
    double valorDaImpressao = 0;
};

QVariant consultaUnica(TForm_ImpressaoViagem &dados, const QString &sql, const QList<QPair<QString, QString>> &parametros)
{
    data::ClientDataSet &g = *dados.ClientDataSet_Geral;
    g.close();
    g.setCommandText(sql);
    for (const auto &[nome, valor] : parametros)
        g.setParam(nome, valor);
    g.open();
    const QVariant r = g.isEmpty() ? QVariant() : g.field(0)->value();
    g.close();
    return r;
}

} // namespace

bool Via0003(TForm_ImpressaoViagem &dados, bool visualizar, bool comValorDoFrete)
{
    data::ClientDataSet &manifestos = *dados.ClientDataSet_ViaManifestoNovo;
    const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
    if (aparado(manifestos, "Situacao") != QLatin1String("AGUARDANDO IMPRESSAO")) {
        ui::messageBox(QString::fromUtf8(ManifestoJaImpresso), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    const QString filial = aparado(v, "Filial");
    const QString viagem = aparado(v, "NumeroDaViagem");
    const int n = consultaUnica(dados,
                                QStringLiteral("select count(manifesto) from viagemmanifesto where filial=:filial and "
                                               "numerodaviagem=:numerodaviagem "),
                                {{QStringLiteral("filial"), filial}, {QStringLiteral("numerodaviagem"), viagem}})
                      .toInt();
    QStringList obs;
    {
        data::ClientDataSet &g = *dados.ClientDataSet_Geral;
        g.close();
        g.setCommandText(QStringLiteral("select Observacao from viagemobservacao where filial=:filial and "
                                        "numerodaviagem=:numerodaviagem order by linha LIMIT 2"));
        g.setParam(QStringLiteral("filial"), filial);
        g.setParam(QStringLiteral("numerodaviagem"), viagem);
        g.open();
        for (g.first(); !g.eof(); g.next())
            obs << g.field(0)->asString().left(90);
        g.close();
    }
    ConfiguracaoDaVia c;
    c.linhas = 72;
    c.colunas = 132;
    c.titulo = QStringLiteral("Viagem Numero.: ") + texto(v, "NumeroDaViagem");
    MolduraDoManifesto via(c, visualizar);
    const int posicao = manifestos.recNo();
    auto volta = [&] {
        // a position is taken by walking: going to the row the cursor is on keeps its end flag
        manifestos.first();
        while (manifestos.recNo() < posicao && !manifestos.eof())
            manifestos.next();
    };
    int passos = 0;
    for (; !manifestos.eof(); manifestos.next())
        passos += conhecimentosAbertos(dados).recordCount();
    volta();
    std::optional<FormularioDoContrato> form;
    const ResultadoDaVia r = via.imprime(passos, [&](MolduraDoManifesto &m) {
        volta();
        form.emplace(dados, m, comValorDoFrete, n, obs);
        form->imprime();
    });
    if (!foiImpressa(r))
        return false;
    // marked only now that the form went out: the manifests printed, and the contract whose
    // values this print carried
    const data::ClientDataSet &contrato = *dados.ClientDataSet_ContratoDeFrete;
    const bool marcaContrato = form->valoresImpressos && temContrato(dados);
    shell::dmConexao().ConnectionBroker_Operacional->appServer().call(
        QLatin1String(server::MetodoMarcaFormularioImpresso),
        {filial, viagem, form->series.join(u';'), form->numeros.join(u';'), marcaContrato ? aparado(contrato, "Filial") : QString(),
         marcaContrato ? aparado(contrato, "Controle") : QString()});
    return true;
}

// ---- "0005" --------------------------------------------------------------------------------

namespace {

class FormularioLongo {
public:
    FormularioLongo(TForm_ImpressaoViagem &d, MolduraDoManifesto &m, QString previsao, bool primeiro)
        : dados(d), via(m), previsao(std::move(previsao)), primeiro(primeiro)
    {
    }

    void imprime()
    {
        data::ClientDataSet &cnh = conhecimentosAbertos(dados);
        double somaFrete = 0, somaCif = 0, somaFob = 0;
        int linhas = 0;
        cnh.first();
        for (;;) {
            cabecalho();
            if (via.pagina() == 1 && primeiro && temContrato(dados))
                blocoDoContrato();
            int linha = 11;
            for (; !cnh.eof() && linha <= 63; cnh.next(), ++linha, ++linhas) {
                via.texto(linha, 2, inicio(cnh, "Conhecimento", 8));
                via.texto(linha, 12, inicio(cnh, "NomeDoRemente", 25));
                via.texto(linha, 39, inicio(cnh, "NomeDoDestinatario", 21));
                via.texto(linha, 61, inicio(cnh, "Cidade", 10));
                via.texto(linha, 72, inicio(cnh, "Natureza", 11));
                via.texto(linha, 84, aparado(cnh, "NotaFiscal"));
                if (numero(cnh, "QtdeNf") > 1)
                    via.texto(linha, 91, QStringLiteral("+"));
                via.direitaAntes(linha, 107, formatado(QStringLiteral("###,##0.00"), numero(cnh, "ValorDaNota")));
                via.direitaAntes(linha, 114, formatado(QStringLiteral("######"), numero(cnh, "Peso")));
                via.direitaAntes(linha, 119, formatado(QStringLiteral("######"), numero(cnh, "Volumes")));
                via.direitaAntes(linha, 126, inicio(cnh, "Especie", 6));
                const double frt = numero(cnh, "FreteTotal");
                via.direitaAntes(linha, 138, formatado(QStringLiteral("###,##0.00"), frt));
                via.texto(linha, 139, inicio(cnh, "CifFob", 1));
                somaFrete += frt;
                if (aparado(cnh, "CifFob") == QLatin1String("CIF"))
                    somaCif += frt;
                else
                    somaFob += frt;
                via.avancaEspera();
            }
            if (cnh.eof()) {
                totais(linha, linhas, somaFrete, somaCif, somaFob);
                break;
            }
            via.novaPagina();
        }
    }

private:
    void cabecalho()
    {
        const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
        const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
        via.texto(1, 58, inicio(v, "NomeDoProprietario", 30).trimmed());
        via.texto(1, 93, endereco(v, "TipoDeEnderecoProprietario", "EnderecoProprietario", "NumeroProprietario", 3, 14, 4));
        via.texto(1, 121, inicio(v, "CidadeProprietario", 12).trimmed());
        via.texto(1, 138, texto(v, "UfProprietario"));
        via.texto(2, 58, inicio(v, "NomeDoMotorista", 30).trimmed());
        via.texto(2, 93, endereco(v, "TipoDeEndereco", "Endereco", "Numero", 3, 14, 4));
        via.texto(2, 121, inicio(v, "Cidade", 12).trimmed());
        via.texto(2, 138, texto(v, "Uf"));
        via.texto(3, 61, aparado(v, "Cnh"));
        via.texto(3, 100, aparado(v, "Rg"));
        via.texto(4, 63, inicio(v, "CidadeVeiculo", 16));
        via.texto(4, 85, inicio(v, "Marca", 8));
        via.texto(4, 97, texto(v, "Ano"));
        via.texto(4, 109, texto(v, "Cor"));
        via.texto(4, 132, texto(v, "Placa"));
        via.texto(5, 65, texto(v, "Proprietario"));
        via.texto(5, 94, texto(v, "Motorista"));
        via.texto(5, 125, previsao);
        via.texto(7, 81, texto(m, "Serie") + u' ' + texto(m, "Manifesto"));
        via.texto(7, 104, inicio(m, "CidadeOrigem", 15));
        via.texto(7, 126, inicio(m, "CidadeDestino", 13));
        // the form's own date, as the workstation prints it
        via.texto(8, 59, text::dateToStr(QDate::currentDate()));
        via.texto(8, 134, QString::number(via.pagina()));
    }

    void totais(int r, int linhas, double somaFrete, double somaCif, double somaFob)
    {
        via.texto(r, 2, QString(139, u'-'));
        const int l = r + 1;
        const double valorDasNotas = agregadoDosConhecimentos(dados, "ValorDaNotaTotal");
        via.texto(l, 2, QStringLiteral("Total de NF(s) ") + formaCurta(agregadoDosConhecimentos(dados, "TotalQtdeNf")));
        via.direitaAntes(l, 58, QStringLiteral("Total de CTRC(s) ") + formatado(QStringLiteral("######"), linhas));
        via.direitaAntes(l, 107, formatado(QStringLiteral("###,##0.00"), valorDasNotas));
        via.direitaAntes(l, 114, formatado(QStringLiteral("######"), agregadoDosConhecimentos(dados, "PesoTotal")));
        via.direitaAntes(l, 119, formatado(QStringLiteral("#####"), agregadoDosConhecimentos(dados, "VolumesTotal")));
        via.direitaAntes(l, 138, formatado(QStringLiteral("###,##0.00"), somaFrete));
        via.texto(l + 1, 120, QStringLiteral("CIF"));
        via.direitaAntes(l + 1, 138, formatado(QStringLiteral("###,##0.00"), somaCif));
        via.texto(l + 2, 120, QStringLiteral("FOB"));
        via.direitaAntes(l + 2, 138, formatado(QStringLiteral("###,##0.00"), somaFob));
        via.direitaAntes(65, 45, formatado(QStringLiteral("###,##0.00"), valorDasNotas * 0.0017 * 1.04));
    }

    void blocoDoContrato()
    {
        const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
        const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
        const data::ClientDataSet &c = *dados.ClientDataSet_ContratoDeFrete;
        const QString mascara = QStringLiteral("######0.00");
        struct Entrada {
            const char *codigo;
            int linha;
            const char *rotulo;
            bool credito;
        };
        const Entrada entradas[] = {{"001", 82, nullptr, true},           {"009", 83, nullptr, false},
                                    {"002", 84, nullptr, false},          {"006", 85, "INSS       (-)", false},
                                    {"051", 86, "DESCARGA   (+)", true}, {"052", 87, "SEGURADORA (-)", false}};
        for (const Entrada &e : entradas) {
            const std::optional<LancamentoDoContrato> l = lancamentoDoContrato(dados, e.codigo);
            if (!l) {
                via.numero(e.linha, 57, mascara, 0);
                continue;
            }
            if (e.rotulo) {
                const QString rotulo = QLatin1String(e.rotulo);
                via.texto(e.linha, 57 - int(rotulo.size()) - 1, rotulo);
            }
            via.numero(e.linha, 57, mascara, e.credito ? l->credito : l->debito);
        }
        const double credito = totalDoContrato(dados, "TotalCredito");
        via.numero(88, 57, mascara, credito - totalDoContrato(dados, "TotalDebito"));
        const QString extenso = shell::ValorPorExtenso(credito);
        via.texto(91, 2, extenso.left(65));
        via.texto(92, 2, extenso.mid(65, 65));
        data::ClientDataSet &obs = *dados.ClientDataSet_ContratoDeFreteObs;
        if (!obs.active())
            obs.open();
        int linha = 82;
        for (obs.first(); !obs.eof(); obs.next())
            via.texto(linha++, 75, texto(obs, "Observacao"));
        via.texto(72, 39, data(c, "Emissao"));
        via.texto(73, 39, inicio(m, "CidadeOrigem", 28));
        via.texto(73, 110, QStringLiteral("MANIF: ") + texto(m, "Serie") + u' ' + texto(m, "Manifesto"));
        via.texto(74, 39, inicio(m, "CidadeDestino", 28));
        via.texto(74, 110, texto(m, "SiglaOrigem"));
        via.texto(75, 110, texto(m, "SiglaDestino"));
        via.texto(76, 9, inicio(v, "Marca", 14));
        via.texto(76, 30, inicio(v, "Cor", 15));
        via.texto(76, 50, texto(v, "Ano"));
        via.texto(76, 59, texto(c, "Placa"));
        via.texto(76, 123, texto(c, "Placa"));
        via.texto(76, 80, inicio(v, "NomeDoMotorista", 30).trimmed());
        via.texto(77, 11, inicio(v, "NomeDoMotorista", 25).trimmed());
        via.texto(77, 40, endereco(v, "TipoDeEndereco", "Endereco", "Numero", 3, 14, 4));
        via.texto(77, 81, texto(v, "Conferente"));
        via.texto(77, 120, texto(v, "Arrumador"));
        via.texto(78, 9, aparado(v, "Cnh"));
        via.texto(78, 40, aparado(v, "Rg"));
        via.texto(79, 7, inicio(v, "NomeDoProprietario", 30).trimmed());
        via.texto(79, 40, endereco(v, "TipoDeEnderecoProprietario", "EnderecoProprietario", "NumeroProprietario", 3, 14, 4));
        via.texto(80, 10, texto(v, "Motorista"));
        via.texto(80, 40, QStringLiteral("CONTRATO N. ") + texto(c, "Contrato"));
        via.direitaAntes(80, 85, formatado(QStringLiteral("######"), agregadoDosConhecimentos(dados, "PesoTotal")));
        via.direitaAntes(80, 126, formatado(QStringLiteral("######"), agregadoDosConhecimentos(dados, "PesoCubadoTotal")));
    }

    TForm_ImpressaoViagem &dados;
    MolduraDoManifesto &via;
    const QString previsao;
    const bool primeiro;
};

} // namespace

bool Via0005(TForm_ImpressaoViagem &dados, bool visualizar)
{
    const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
    const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
    ConfiguracaoDaVia c;
    c.linhas = 102;
    c.colunas = 141;
    c.titulo = QStringLiteral("Viagem ") + texto(v, "NumeroDaViagem");
    MolduraDoManifesto via(c, visualizar);
    const int passos = conhecimentosAbertos(dados).recordCount();
    const ResultadoDaVia r = via.imprime(passos, [&](MolduraDoManifesto &mo) {
        const QString previsao = previsaoDeChegadaDoManifesto(dados);
        const QVariant menor = consultaUnica(dados,
                                             QStringLiteral("Select Min(Manifesto) From ViagemManifesto where Filial=:Filial and "
                                                            "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie"),
                                             {{QStringLiteral("Filial"), aparado(v, "Filial")},
                                              {QStringLiteral("NumeroDaViagem"), aparado(v, "NumeroDaViagem")},
                                              {QStringLiteral("Serie"), aparado(m, "Serie")}});
        const bool primeiro = menor.toString().trimmed() == aparado(m, "Manifesto");
        FormularioLongo(dados, mo, previsao, primeiro).imprime();
    });
    return foiImpressa(r);
}

void registraViasDePreImpresso()
{
    auto define = [](const char *codigo, LayoutDeManifesto l) {
        // a layout a test or another library set first stays
        LayoutDeManifesto anterior = defineLayoutDeManifesto(QLatin1String(codigo), l);
        if (anterior)
            defineLayoutDeManifesto(QLatin1String(codigo), anterior);
    };
    define("0003", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) { return Via0003(d, a.visualizar, a.comValorDoFrete); });
    define("0004", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) {
        return ViaDeNotas(d, a.visualizar, a.comValorDoFrete, NumeroNaVia::Via0004);
    });
    define("0005", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) { return Via0005(d, a.visualizar); });
    define("0007", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) {
        return ViaDeNotas(d, a.visualizar, a.comValorDoFrete, NumeroNaVia::Via0007);
    });
}

} // namespace cv::manifests::printouts
