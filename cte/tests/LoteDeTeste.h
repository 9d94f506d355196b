#pragma once
// Bill rows of the CT-e batch screen as local datasets (a CIF bill, a FOB bill paid by a third
// party, a redispatch), a server that numbers as the application server does, and look-ups
// with fixed answers: for the build's tests and its benchmark.
#include "cte/MontagemDoCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace cv::cte::teste {

struct Nota {
    QString numero, danfe;
    double valor = 1000;
};

struct Conhecimento {
    QMap<QString, QVariant> colunas;
    QList<Nota> notas;
    QStringList observacoes;
};

inline const char *const kTextos[] = {
    "FilialLancamento", "Controle", "SerieDoConhecimento", "Conhecimento", "DACTE", "CodigoDoErroCte", "Marcada", "Servico",
    "DescricaoDoServico", "Modal", "ClasseCfop", "Cfop", "CifFob", "Natureza", "Especie", "CnpjRemetente", "CnpjDestinatario",
    "CnpjResponsavelPeloFrete", "CnpjConsignatario", "CnpjRedespacho", "IBGERemetente", "IBGEDestinatario", "IBGERemOriginal",
    "IBGEDesOriginal", "IBGERedespacho", "CidadeLocalColeta", "UfLocalColeta", "CidadeLocalEntrega", "FilialOrigem",
    "FilialDestino", "Rota", "PlacaDoVeiculo", "Tabela", "Vigencia", "Tarifa", "CodigoDoProduto", "FilialCotacao",
    "ControleCotacao", "ColetaFilial", "ColetaControle", "DACTEOrigemComplemento", "InscricaoConsig", "RazaoSocialConsig",
    "ConsigFone", "TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig", "ComplementoEnderecoConsig", "BairroConsig",
    "CidadeConsig", "UfConsig", "CepConsig", "InscricaoRemetente", "RazaoSocialRemetente", "FantasiaRemetente", "RemetenteFone",
    "TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "BairroRemetente", "CidadeRetente", "CepRemetente",
    "UfRemetente", "RedespachoInscricao", "RedespachoRazaoSocial", "RedespachoFone", "RedespachoTipoDeEndereco",
    "RedespachoEndereco", "RedespachoNumero", "RedespachoComplementoEndereco", "RedespachoBairro", "RedespachoCidade",
    "RedespachoCep", "RedespachoUf", "InscricaoDestinatario", "RazaoSocialDestinatario", "DestinatarioFone",
    "TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario", "ComplementoEnderecoDes", "BairroDestinatario",
    "CidadeDestinatario", "CepDestinatario", "UfDestinatario"};
inline const char *const kValores[] = {"FretePeso", "FreteValor", "FreteCat", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta",
                                "FreteEntrega", "FreteDespacho", "FretePercentual", "FretePesoExcedente", "FretePorNotaFiscal",
                                "FreteTaxas", "FreteOutros", "FreteAdeme", "FreteTotal", "FreteIcms", "FreteAliquotaIcms",
                                "ValorDaNota", "Peso", "PesoCubado", "Volumes"};

// A CIF bill of the branch awaiting sending, sender in Campinas, recipient in Santos.
inline Conhecimento cif(const char *controle)
{
    Conhecimento c;
    auto &k = c.colunas;
    k[QStringLiteral("FilialLancamento")] = QStringLiteral("01");
    k[QStringLiteral("Controle")] = QLatin1String(controle);
    k[QStringLiteral("SerieDoConhecimento")] = QStringLiteral("UNI");
    k[QStringLiteral("CodigoDoErroCte")] = QStringLiteral("000");
    k[QStringLiteral("Marcada")] = QStringLiteral("SIM");
    k[QStringLiteral("Servico")] = QStringLiteral("01");
    k[QStringLiteral("DescricaoDoServico")] = QStringLiteral("NORMAL");
    k[QStringLiteral("Modal")] = QString::fromUtf8("Rodoviário");
    k[QStringLiteral("ClasseCfop")] = QStringLiteral("5");
    k[QStringLiteral("Cfop")] = QStringLiteral("353");
    k[QStringLiteral("CifFob")] = QStringLiteral("CIF");
    k[QStringLiteral("Natureza")] = QString::fromUtf8("PEÇAS");
    k[QStringLiteral("CnpjRemetente")] = QStringLiteral("44.555.666/0001-72");
    k[QStringLiteral("CnpjDestinatario")] = QStringLiteral("55.666.777/0001-53");
    k[QStringLiteral("CnpjResponsavelPeloFrete")] = QStringLiteral("44.555.666/0001-72");
    k[QStringLiteral("IBGERemetente")] = QStringLiteral("35.095.02");
    k[QStringLiteral("IBGERemOriginal")] = QStringLiteral("35.095.02");
    k[QStringLiteral("IBGEDestinatario")] = QStringLiteral("35.485.00");
    k[QStringLiteral("IBGEDesOriginal")] = QStringLiteral("35.485.00");
    k[QStringLiteral("CidadeLocalColeta")] = QStringLiteral("CAMPINAS");
    k[QStringLiteral("UfLocalColeta")] = QStringLiteral("SP");
    k[QStringLiteral("CidadeLocalEntrega")] = QStringLiteral("SANTOS");
    k[QStringLiteral("FilialOrigem")] = QStringLiteral("01");
    k[QStringLiteral("FilialDestino")] = QStringLiteral("02");
    k[QStringLiteral("Rota")] = QStringLiteral("CPS-STS");
    k[QStringLiteral("InscricaoRemetente")] = QStringLiteral("244.555.666.777");
    k[QStringLiteral("RazaoSocialRemetente")] = QString::fromUtf8("INDÚSTRIA REMETENTE SA");
    k[QStringLiteral("FantasiaRemetente")] = QStringLiteral("REMETENTE");
    k[QStringLiteral("RemetenteFone")] = QStringLiteral("(19)3232-1000");
    k[QStringLiteral("TipoDeEnderecoRemetente")] = QStringLiteral("AV");
    k[QStringLiteral("EnderecoRemetente")] = QStringLiteral("DA FABRICA");
    k[QStringLiteral("NumeroRemetente")] = QStringLiteral("2000");
    k[QStringLiteral("CidadeRetente")] = QStringLiteral("CAMPINAS");
    k[QStringLiteral("CepRemetente")] = QStringLiteral("13010-000");
    k[QStringLiteral("UfRemetente")] = QStringLiteral("SP");
    k[QStringLiteral("InscricaoDestinatario")] = QStringLiteral("633.444.555.666");
    k[QStringLiteral("RazaoSocialDestinatario")] = QStringLiteral("COMERCIO DESTINATARIO LTDA");
    k[QStringLiteral("TipoDeEnderecoDestinatario")] = QStringLiteral("RUA");
    k[QStringLiteral("EnderecoDestinatario")] = QStringLiteral("DO PORTO");
    k[QStringLiteral("NumeroDestinatario")] = QStringLiteral("50");
    k[QStringLiteral("BairroDestinatario")] = QStringLiteral("PONTA DA PRAIA");
    k[QStringLiteral("CidadeDestinatario")] = QStringLiteral("SANTOS");
    k[QStringLiteral("CepDestinatario")] = QStringLiteral("11030-000");
    k[QStringLiteral("UfDestinatario")] = QStringLiteral("SP");
    k[QStringLiteral("FretePeso")] = 100.0;
    k[QStringLiteral("FreteValor")] = 20.0;
    k[QStringLiteral("FreteTaxas")] = 5.0;
    k[QStringLiteral("FreteAdeme")] = 2.5;
    k[QStringLiteral("FreteTotal")] = 150.0;
    k[QStringLiteral("FreteIcms")] = 18.0;
    k[QStringLiteral("FreteAliquotaIcms")] = 12.0;
    k[QStringLiteral("ValorDaNota")] = 5000.0;
    k[QStringLiteral("Peso")] = 120.0;
    k[QStringLiteral("PesoCubado")] = 80.0;
    k[QStringLiteral("Volumes")] = 10.0;
    k[QStringLiteral("PrevisaoDeEntrega")] = QDate(2026, 12, 20);
    c.notas = {Nota{QStringLiteral("000123"), QString(), 5000}};
    c.observacoes = {QStringLiteral("DESCONTO DE 10%")};
    return c;
}


// FOB, the freight paid by a third party, with a paper invoice and an NF-e.
inline Conhecimento fobComTerceiro(const char *controle)
{
    Conhecimento c = cif(controle);
    auto &k = c.colunas;
    k[QStringLiteral("CifFob")] = QStringLiteral("FOB");
    k[QStringLiteral("CnpjResponsavelPeloFrete")] = QStringLiteral("66.777.888/0001-34");
    k[QStringLiteral("CnpjConsignatario")] = QStringLiteral("66.777.888/0001-34");
    k[QStringLiteral("InscricaoConsig")] = QStringLiteral("669.888.777.111");
    k[QStringLiteral("RazaoSocialConsig")] = QStringLiteral("PAGADOR TERCEIRO LTDA");
    k[QStringLiteral("ConsigFone")] = QStringLiteral("(15)3222-1111");
    k[QStringLiteral("TipoDeEnderecoConsig")] = QStringLiteral("RUA");
    k[QStringLiteral("EnderecoConsig")] = QStringLiteral("DO PAGADOR");
    k[QStringLiteral("NumeroConsig")] = QStringLiteral("12A");
    k[QStringLiteral("CidadeConsig")] = QStringLiteral("SOROCABA");
    k[QStringLiteral("UfConsig")] = QStringLiteral("SP");
    k[QStringLiteral("CepConsig")] = QStringLiteral("18010-000");
    k[QStringLiteral("BairroConsig")] = QStringLiteral("JARDIM");
    k[QStringLiteral("PesoCubado")] = 150.0;
    c.notas = {Nota{QStringLiteral("000555"), QString(), 2000}, Nota{QStringLiteral("000556"), QString(), 3000}};
    return c;
}

// Forwarded to a redispatch carrier in Santos.
inline Conhecimento redespacho(const char *controle)
{
    Conhecimento c = cif(controle);
    auto &k = c.colunas;
    k[QStringLiteral("CnpjRedespacho")] = QStringLiteral("77.888.999/0001-10");
    k[QStringLiteral("RedespachoInscricao")] = QStringLiteral("633.111.222.333");
    k[QStringLiteral("RedespachoRazaoSocial")] = QStringLiteral("REDESPACHO LITORAL LTDA");
    k[QStringLiteral("RedespachoTipoDeEndereco")] = QStringLiteral("AV");
    k[QStringLiteral("RedespachoEndereco")] = QStringLiteral("PORTUARIA");
    k[QStringLiteral("RedespachoNumero")] = QStringLiteral("9");
    k[QStringLiteral("IBGERedespacho")] = QStringLiteral("35.485.00");
    k[QStringLiteral("RedespachoCidade")] = QStringLiteral("SANTOS");
    k[QStringLiteral("RedespachoCep")] = QStringLiteral("11010-000");
    k[QStringLiteral("RedespachoUf")] = QStringLiteral("SP");
    return c;
}

inline std::unique_ptr<data::ClientDataSet> linhas(const QList<Conhecimento> &ctes)
{
    using data::FieldDef;
    using data::FieldType;
    auto def = [](const char *nome, FieldType t, int tamanho = 0) {
        FieldDef f;
        f.name = QLatin1String(nome);
        f.type = t;
        f.size = tamanho;
        return f;
    };
    data::DataPacket nfs;
    nfs.fields = {def("NotaFiscal", FieldType::String, 20), def("DANFE", FieldType::String, 50), def("ValorDaNota", FieldType::Float)};
    data::DataPacket obs;
    obs.fields = {def("Observacao", FieldType::String, 250)};
    data::DataPacket p;
    for (const char *t : kTextos)
        p.fields << def(t, FieldType::String, 100);
    for (const char *v : kValores)
        p.fields << def(v, FieldType::Float);
    p.fields << def("PrevisaoDeEntrega", FieldType::Date);
    FieldDef nf = def("SQLDataSet_ImpCTeNf", FieldType::Nested);
    nf.nestedFields = std::make_shared<QList<FieldDef>>(nfs.fields);
    FieldDef ob = def("SQLDataSet_ImpCTeObs", FieldType::Nested);
    ob.nestedFields = std::make_shared<QList<FieldDef>>(obs.fields);
    p.fields << nf << ob;
    for (const Conhecimento &c : ctes) {
        QVariantList linha;
        for (const char *t : kTextos)
            linha << c.colunas.value(QLatin1String(t), QVariant());
        for (const char *v : kValores)
            linha << c.colunas.value(QLatin1String(v), 0.0);
        linha << c.colunas.value(QStringLiteral("PrevisaoDeEntrega"));
        data::DataPacket n = nfs, o = obs;
        for (const Nota &x : c.notas)
            n.rows << QVariantList{x.numero, x.danfe, x.valor};
        for (const QString &x : c.observacoes)
            o.rows << QVariantList{x};
        linha << QVariant::fromValue(n) << QVariant::fromValue(o);
        p.rows << linha;
    }
    auto ds = std::make_unique<data::ClientDataSet>();
    ds->setData(p);
    return ds;
}

inline std::unique_ptr<data::ClientDataSet> listaDoLote()
{
    auto ds = std::make_unique<data::ClientDataSet>();
    for (const char *nome : {"FilialLancamento", "Controle", "Conhecimento", "DACTE", "VersaoManualCTe", "NumeroDoLote",
                             "RazaoRemetente", "RazaoDestinatario", "ReEnvia"}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.size = 60;
        ds->fieldDefs().append(f);
    }
    ds->createDataSet();
    return ds;
}

// Numbers as the application server does: the next number, a fixed numeric code and the key
// in the layout's structure.
class ServidorFalso : public ServidorDoLote {
public:
    QString dataDoCTe(const QString &) override { return QStringLiteral("2026-12-182026-12-18T08:15:00"); }
    QString controleDeNumeracaoCTe(const QString &, const QString &controle, const QString &, QString &codigoUF, const QString &lote,
                                   const QString &versao) override
    {
        chamadas << controle.trimmed();
        if (falha)
            throw std::runtime_error("servidor fora do ar");
        codigoUF = QStringLiteral("35");
        const QString numero = QString::number(++ultimo).rightJustified(9, u'0');
        const bool v103 = versao == QLatin1String("vm103");
        const QString codigo = v103 ? QStringLiteral("123456789") : QStringLiteral("12345678");
        QString chave = v103 ? fiscal::TfdCTEUtils::ChaveDeAcessoVersao103(QStringLiteral("35"), QStringLiteral("2026-12-18"),
                                                                          QStringLiteral("11222333000181"), QStringLiteral("57"),
                                                                          QStringLiteral("1"), numero, codigo)
                             : fiscal::TfdCTEUtils::ChaveDeAcesso(QStringLiteral("35"), QStringLiteral("2026-12-18"),
                                                                 QStringLiteral("11222333000181"), QStringLiteral("57"),
                                                                 QStringLiteral("1"), numero, QStringLiteral("1"), codigo);
        if (chaveErrada)
            chave.replace(43, 1, chave.at(43) == u'0' ? u'1' : u'0');
        return chave + lote.rightJustified(9, u'0') + numero + codigo.rightJustified(9, u'0') + QStringLiteral("2026-12-18T08:15:00");
    }
    QStringList chamadas;
    int ultimo = 41;
    bool falha = false, chaveErrada = false;
};

class ConsultasFalsas : public ConsultasDoLote {
public:
    DadosDaFilial dadosDaFilial(const QString &) override { return {QStringLiteral("35.503.08"), QStringLiteral("00000012345678")}; }
    QString codigoIbge(const QString &cidade, const QString &) override
    {
        return cidade == QLatin1String("SOROCABA") ? QStringLiteral("35.522.05") : QString();
    }
    std::optional<std::pair<QString, QString>> nomeDoEmitente(const QString &instalacao, const QString &) override
    {
        if (instalacao == QLatin1String("CABRUNEL"))
            return std::pair{QStringLiteral("CABRUNEL TRANSPORTES DAVU "), QStringLiteral("CABRUNEL TRANSPORTES DAVU ")};
        return std::nullopt;
    }
    QString chaveDoComplemento(const QString &origem) override { return origem; }
    std::optional<Vendedor> vendedorDoPagador(const QString &) override
    {
        return Vendedor{QStringLiteral("007"), QStringLiteral("JOAO VENDAS"), QStringLiteral("BOLETO")};
    }
    std::optional<QDate> vencimentoEmAberto(const QString &) override { return vencimento; }
    QString motoristaDoVeiculo(const QString &placa) override { return placa == QLatin1String("ABC1D23") ? QStringLiteral("JOSE MOTORISTA") : QString(); }
    QString observacaoDaTarifa(const QString &, const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("TARIFA CHEIA");
    }
    QString usuarioDaCotacao(const QString &, const QString &) override { return QStringLiteral("COTADOR"); }
    std::optional<Coleta> coleta(const QString &, const QString &) override
    {
        return Coleta{QStringLiteral("COLETOR"), QStringLiteral("000055"), QStringLiteral("01")};
    }
    std::optional<QDate> vencimento;
};

inline ConfiguracaoDoLote configuracao(const char *versao)
{
    ConfiguracaoDoLote c;
    c.filial = QStringLiteral("01");
    c.uf = QStringLiteral("SP");
    c.cidade = QString::fromUtf8("SÃO PAULO");
    c.cnpjFilial = QStringLiteral("11.222.333/0001-81");
    c.inscricao = QStringLiteral("111.222.333.444");
    c.razaoSocial = QStringLiteral("TRANSPORTES TESTE LTDA");
    c.tipoDeEndereco = QStringLiteral("RUA");
    c.endereco = QStringLiteral("DAS CARGAS");
    c.numero = QStringLiteral("100");
    c.bairro = QStringLiteral("CENTRO");
    c.cep = QStringLiteral("01001-000");
    c.fone = QStringLiteral("(11)3333-4444");
    c.nomeFantasia = QStringLiteral("TESTE");
    c.login = QStringLiteral("MASTER");
    c.versaoManualCTe = QLatin1String(versao);
    c.ambiente = QString::fromUtf8("Homologação");
    c.tipoDeImpressao = QStringLiteral("Retrato");
    c.optanteSimplesNacional = QStringLiteral("NAO");
    c.regimeDeApuracao = QStringLiteral("LUCRO REAL");
    c.tipoDeCobertura = QStringLiteral("Emitente do CT-e");
    c.nomeDaSeguradora = QStringLiteral("SEGURADORA TESTE");
    c.numeroDaApolice = QStringLiteral("778899");
    c.dataDoServidor = QDate(2026, 12, 18);
    return c;
}

inline const char *versaoDoDataSet(const char *vm)
{
    return QLatin1String(vm) == QLatin1String("vm103") ? "1.03" : QLatin1String(vm) == QLatin1String("vm104") ? "1.04" : "2.00";
}

} // namespace cv::cte::teste
