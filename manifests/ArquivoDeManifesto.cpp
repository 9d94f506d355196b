// The partner manifest file's levels and columns, as the exchange fixes them.

#include "manifests/ArquivoDeManifesto.h"

#include "platform/data/DataPacketXml.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace cv::manifests {

namespace {

// Columns as "Name Kind": C fixed text of that width, S text of that width, D date-time, F real,
// I integer, H small integer.
const char *const colunasViagem =
    "Filial C2, NumeroDaViagem C8, Placa C8, SegundaPlaca C8, SegundoProprietario S20, Motorista S20, "
    "Proprietario S20, Emissao D, DataSaida D, HoraSaida C5, DataPrevisaoChegada D, "
    "HoraPrevisaoChegada C5, Conferente S50, Arrumador S50, Lacre S100, Situacao S30, FilialContrato C2, "
    "ControleContrato C12, DataHoraSaida D";
// The literal pieces are joined before they are split at ", ", so a piece that ends without the
// blank merges two columns. "Situacao S30,ManifestoExportado C3" would read as one column Situacao
// of width 0, because "30,ManifestoExportado" is not a number.
const char *const colunasManifesto =
    "Filial C2, NumeroDaViagem C8, Serie S12, Manifesto C8, FilialDestino C2, Situacao S30, "
    "ManifestoExportado C3, checklist C8, CidadeDestino S60, UfDestino C2, DataHoraChegada D, "
    "CargaFracionadaOuCompleta S10, ParceiroFilialDestino S20, DataPrevisaoChegada D, FreteCif F, "
    "FreteFob F, PesoCif F, PesoFob F, PesoCifCub F, PesoFobCub F, Icms F, Carreteiro F, ValorNota F, "
    "PesoReal F, PesoCubado F, SeguroAcidente F, SeguroRoubo F, AliquotaSeguroRoubo F, "
    "AliquotaSeguroAcidente F, Emissao D";
// Shares its table with colunasManifestoCnh but is a separate level beside it under the manifest.
// These are the figures of a conhecimento, while the other list carries the keys.
const char *const colunasResumo =
    "Conhecimento C12, FilialOrigem C2, Peso F, Volumes I, ValorDaNota F, FreteTotal F";
// Filial, NumeroDaViagem, Serie and Manifesto repeat columns of the manifest level, and
// FilialLancamento with Controle repeats those of the conhecimento level nested below.
const char *const colunasManifestoCnh =
    "Filial C2, NumeroDaViagem C8, Serie S12, Manifesto C8, FilialLancamento C2, Controle C12";
// FilialLancamento and Controle come first here and again in the history, address, invoice and
// observation lists, so those rows still name their conhecimento once linhasDoNivel has flattened
// them out of the tree.
const char *const colunasConhecimento =
    "FilialLancamento C2, Controle C12, Servico C2, Empresa C2, FilialOrigem C2, FilialDestino C2, "
    "SerieDoConhecimento S12, Conhecimento C12, TipoDeDocumento C4, MeioDeTransporte C2, "
    "DataDeCadastro D, DataDeColeta D, DataDeEmissao D, PrevisaoDeEntrega D, DataDeEntrega D, "
    "CnpjRemetente C20, CnpjDestinatario C20, CnpjResponsavelPeloFrete C20, CnpjConsignatario C20, "
    "CifFob C3, Natureza S30, Especie S30, Volumes I, Peso F, PesoCubado F, MetragemCubica F, "
    "ValorDaNota F, FretePeso F, FreteValor F, FretePercentual F, FretePesoExcedente F, FreteCat F, "
    "FreteDespacho F, FretePorNotaFiscal F, FreteTaxas F, FreteGris F, FretePedagio F, FreteSeguro F, "
    "FreteColeta F, FreteEntrega F, FreteOutros F, FreteIcmsIss F, FreteBaseDeCalculo F, "
    "FreteAliquotaIcms F, FreteIcms F, FreteAliquotaIss F, FreteIss F, FreteTotal F, LocalDeColeta C6, "
    "LocalDeEntrega C6, CalculadoDe C6, CalculadoAte C6, ClasseCfop C1, Cfop S10, Usuario C15, "
    "CepParaSetorizar C8, SituacaoDoCalculoDoFrete S20, SituacaoDaImpressaoDoCtrc S20, "
    "SetorDoCliente S20, ChaveDoSetor C10, DiasGastosNaEntrega I, RegiaoCliente C20, CodigoDaRegiao C6, "
    "RegistroTransferido C3, PlacaDoVeiculo S10, TabelaDoVeiculo S3, Tabela S20, Vigencia S3, Rota S5, "
    "Tarifa S5, ChaveUnicaDoSetor S10, RoteirizarPeloCorreio S3, CodigoDoSetor C6, "
    "OrigemParaPrazoDeEntrega S6, DataLactoDataDeEntrega D, Minuta C8, CodigoDaEmbalagem C5, "
    "CodigoDoProduto C5, Operacao_FG S50, Produto_FG S50, EntregaVirtual D, Memorando C3, "
    "EmissaoAlterada D, DiasGastosNaEntregaAlterado I, ColetaFilial C2, ColetaControle C12, "
    "SeloFiscal C10, FilialVRK C2, CodigoDaCampanhaVRK C10, FilialNotaFiscal C2, ControleNotaFiscal C12, "
    "RedespachoCifFob C3, FreteTotalSubstituicao F, Unidades I, TotalDePalete I, CargaPaletizada S3, "
    "CargaNaoPaletizada F, CtrcAgrupado S3";
// One list serves four levels (Rem, Des, Resp and Cons), so a change of name, kind or width here
// changes what the file must carry in four places.
const char *const colunasCliente =
    "Cnpj C20, Filial C2, Cadastro D, Inscricao S20, Fantasia S30, RazaoSocial S60, TipoDeEndereco S26, "
    "Endereco S60, Numero S40, Bairro S60, Cidade S60, Uf C2, Cep C9, CobTipoDeEndereco S26, "
    "CobEndereco S60, CobNumero S40, CobBairro S60, CobCidade S60, CobUf C2, CobCep C9, Condicao S10, "
    "Cobranca S10, FaturamentoGrupo C3, Prazo I, TaxaDeCobranca C3, ColetaAutomatica C3, "
    "ClassificacaoFiscal S10, TipoDeSetor S3, CodigoDaCidade S6, CodigoDoSetor S6, ClienteBloqueado S3, "
    "Ativo C3, SiglaDoCliente S20";
// Used by the four city levels, one below each client level.
const char *const colunasCidade =
    "CodigoDaCidade C6, Uf C2, Cidade S60, CepDaLocalidade S8, TipoDeLocalidade S30, "
    "SituacaoDaLocalidade S1, AliquotaDeIss F, CapitalInterior S10";
const char *const colunasHistorico =
    "FilialLancamento C2, Controle C12, Sequencia C3, Historico S100";
const char *const colunasLocalDeEntrega =
    "FilialLancamento C2, Controle C12, TipoDeEndereco S20, Endereco S60, Numero S40, Bairro S60, "
    "Cidade S60, Uf C2, Cep C9";
const char *const colunasLocalDeSaida =
    "FilialLancamento C2, Controle C12, Cnpj C20, Inscricao C20, TipoDeEndereco S20, Endereco S60, "
    "Numero S40, Bairro S60, Cidade S60, Uf C2, Cep C9";
const char *const colunasNotaFiscal =
    "FilialLancamento C2, Controle C12, Cnpj C20, NotaFiscal C12, SerieDaNota C12, Servico C2, "
    "Volumes I, Peso F, ValorDaNota F, Conteudo S30";
const char *const colunasObsDoConhecimento =
    "FilialLancamento C2, Controle C12, Linha C3, Observacao S100";
const char *const colunasObsDaViagem =
    "Filial C2, NumeroDaViagem C8, Linha C3, Observacao S120";
// The names are part of the shape a file is compared with, so QuatidadeDeEixos has to match the
// file's own spelling.
const char *const colunasVeiculo =
    "Placa C10, Marca C3, Tipo C3, Proprietario C20, Motorista C20, Cadastro D, Ano C4, Cor S30, "
    "Certificado S30, Registro S30, Cidade S60, Uf C2, CapacidadeCubica F, VencimentoDocumento D, "
    "EntregaColeta C3, VeiculoAtivo C3, FilialEntregaColeta C2, Chassi S60, SenhaWap C6, Renavam S12, "
    "TitularRPA S12, CategoriasDeCNHPermitidas S12, SeguroMinimo F, FreteMinimo F, Disponivel C3, "
    "CapacidadeEmKg F, ProprioParticular S20, QuatidadeDeEixos I";
const char *const colunasPessoa =
    "CnpjCpf S20, ProprietarioMotoristaAmbos S15, Cadastro D, Nome S60, TipoDeEndereco S26, "
    "Endereco S60, Numero S40, Bairro S60, Cidade S60, Uf C2, Cep C9, Telefone S60, Celular S60, "
    "Cnh S60, ValidadeDaCnh D, Ativo C3, Rg S30, CnhEmissao D, CnhCategoria S5, RgOrgaoEmissor S10, "
    "RgUf C2, PIS C20, Dependentes H, Aposentado C3, Acidente C3, AcidenteQuantidade H, Assalto C3, "
    "AssaltoQuantidade H, INSS S20, INSSRecolhe C3, SestSenatRecolhe C3, IRRFRecolhe C3, ISSRecolhe C3, "
    "ISSAliquota F, ContaBanco C3, ContaAgencia C8, ContaNumero C15, ContaTipo C8, "
    "AceitaCreditoEmConta C3, Agregado C3, DataNascimento D, ValorAposentadoria F, SestSenatAliquota F, "
    "FilialResponsavel C2, ContaTitular S60";

// One line of the tree as written by hand, before montaNiveis works out its full path. A null pai
// marks the trip itself, while an empty pai means directly below the trip, so the two must not be
// swapped.
struct NoDoArquivo {
    const char *campo;
    const char *pai;
    const char *tabela;
    const char *colunas;
};

// montaNiveis looks for a parent among the levels already built, so a line placed above its parent
// would get a path holding just its own name. The order also fixes the order of the columns in
// formaDoArquivo.
const NoDoArquivo arvoreDoArquivo[] = {
    {"", nullptr, "VIAGEM", colunasViagem},
    {"SQLDataSet_VMXML", "", "ViagemManifesto", colunasManifesto},
    {"SQLDataSet_VerDadosCnh", "SQLDataSet_VMXML", "ViagemManifestoConhecimento", colunasResumo},
    {"SQLDataSet_VMCXML", "SQLDataSet_VMXML", "ViagemManifestoConhecimento", colunasManifestoCnh},
    {"SQLDataSet_ViagemCnhXML", "SQLDataSet_VMCXML", "CONHECIMENTO", colunasConhecimento},
    {"SQLDataSet_ClienteRemXML", "SQLDataSet_ViagemCnhXML", "CLIENTE", colunasCliente},
    {"SQLDataSet_CidadeRemXML", "SQLDataSet_ClienteRemXML", "CIDADE", colunasCidade},
    {"SQLDataSet_ClienteDesXML", "SQLDataSet_ViagemCnhXML", "CLIENTE", colunasCliente},
    {"SQLDataSet_CidadeDesXML", "SQLDataSet_ClienteDesXML", "CIDADE", colunasCidade},
    {"SQLDataSet_ClienteRespXML", "SQLDataSet_ViagemCnhXML", "CLIENTE", colunasCliente},
    {"SQLDataSet_CidadeRespXML", "SQLDataSet_ClienteRespXML", "CIDADE", colunasCidade},
    {"SQLDataSet_ClienteConsXML", "SQLDataSet_ViagemCnhXML", "CLIENTE", colunasCliente},
    {"SQLDataSet_CidadeConsXML", "SQLDataSet_ClienteConsXML", "CIDADE", colunasCidade},
    {"SQLDataSet_CnhHstXML", "SQLDataSet_ViagemCnhXML", "ConhecimentoHistoricoNova", colunasHistorico},
    {"SQLDataSet_CnhLocDeEntXML", "SQLDataSet_ViagemCnhXML", "ConhecimentoLocalDeEntrega", colunasLocalDeEntrega},
    {"SQLDataSet_CnhLocDeSaiXML", "SQLDataSet_ViagemCnhXML", "ConhecimentoLocalDeSaida", colunasLocalDeSaida},
    {"SQLDataSet_CnhNotaFiscalXML", "SQLDataSet_ViagemCnhXML", "ConhecimentoNotaFiscal", colunasNotaFiscal},
    {"SQLDataSet_CnhObsXML", "SQLDataSet_ViagemCnhXML", "ConhecimentoObservacao", colunasObsDoConhecimento},
    {"SQLDataSet_VOXML", "", "ViagemObservacao", colunasObsDaViagem},
    {"SQLDataSet_VVXML", "", "Veiculo", colunasVeiculo},
    {"SQLDataSet_VProXML", "SQLDataSet_VVXML", "MotoristaProprietario", colunasPessoa},
    {"SQLDataSet_VMotXML", "SQLDataSet_VVXML", "MotoristaProprietario", colunasPessoa},
};

// Turns a column list into field definitions. An item is a name, one blank and a kind letter
// followed by its width, if it has one.
QList<data::FieldDef> colunasDoTexto(const char *texto)
{
    QList<data::FieldDef> out;
    for (const QString &item : QString::fromLatin1(texto).split(QStringLiteral(", "))) {
        const QString nome = item.section(u' ', 0, 0), tipo = item.section(u' ', 1, 1);
        data::FieldDef f;
        f.name = nome;
        // Needs a non-empty kind: an item without a blank leaves tipo empty, and at(0) has nothing
        // to read.
        switch (tipo.at(0).toLatin1()) {
        // The width is what follows the letter: "C12" gives a FixedChar of size 12, and "S60" in
        // the next case a String of size 60.
        case 'C': f.type = data::FieldType::FixedChar; f.size = tipo.mid(1).toInt(); break;
        case 'S': f.type = data::FieldType::String; f.size = tipo.mid(1).toInt(); break;
        case 'D': f.type = data::FieldType::DateTime; break;
        case 'F': f.type = data::FieldType::Float; break;
        case 'I': f.type = data::FieldType::Integer; break;
        // The same field type as I; size 2 is what tells the small integer apart.
        case 'H': f.type = data::FieldType::Integer; f.size = 2; break;
        // A wrong letter is a mistake in the tables above, not in a partner's file. It surfaces at
        // the first call of niveisDoArquivo, which is when the lists are parsed.
        default: throw std::logic_error("unknown column kind in the manifest file table");
        }
        out.append(f);
    }
    return out;
}

// Builds the levels in table order, extending the parent's path by the level's own name.
// SQLDataSet_CidadeRemXML ends with five steps: SQLDataSet_VMXML, SQLDataSet_VMCXML,
// SQLDataSet_ViagemCnhXML, SQLDataSet_ClienteRemXML and itself.
QList<NivelDoArquivo> montaNiveis()
{
    QList<NivelDoArquivo> niveis;
    for (const NoDoArquivo &no : arvoreDoArquivo) {
        NivelDoArquivo n{no.campo, {}, no.tabela, colunasDoTexto(no.colunas)};
        // The trip is skipped here and keeps an empty path. formaDoArquivo relies on that to leave
        // its column names without a prefix.
        if (no.pai) {
            // A pai of "" matches the trip, whose path is empty, so a level directly below it gets
            // a path of one step.
            for (const NivelDoArquivo &p : niveis)
                if (QLatin1String(p.campo) == QLatin1String(no.pai))
                    n.caminho = p.caminho;
            n.caminho.append(QLatin1String(no.campo));
        }
        niveis.append(n);
    }
    return niveis;
}

// Walks down one step of caminho per call and gathers the rows found at its end. With two
// manifests holding 3 and 2 rows of a level, saida receives 5 rows, those of the first manifest in
// front.
void juntaLinhas(const QList<data::FieldDef> &campos, const QList<data::Row> &linhas, const QStringList &caminho, int passo,
                 data::DataPacket &saida)
{
    // The end of the path: linhas are rows of the wanted level. Rows are appended because this
    // point is reached once per parent row, while the fields are simply set again.
    if (passo == caminho.size()) {
        saida.fields = campos;
        saida.rows += linhas;
        return;
    }
    // Looks for the next step among the nested fields, so an ordinary column of the same name is
    // not taken for a level.
    const int i = [&] {
        for (int k = 0; k < campos.size(); ++k)
            if (campos[k].type == data::FieldType::Nested && campos[k].name.compare(caminho[passo], Qt::CaseInsensitive) == 0)
                return k;
        return -1;
    }();
    // A file without this level adds no rows and raises no error here. Telling that a level is
    // missing is the work of colunaQueFaltaNoArquivo.
    if (i < 0)
        return;
    // Sets the fields before any row is visited, so a level whose parent has no rows still comes
    // out with its columns.
    if (passo + 1 == caminho.size() && campos[i].nestedFields)
        saida.fields = *campos[i].nestedFields;
    for (const data::Row &r : linhas) {
        // A cell that holds no packet converts to a default-built one, so that parent row takes
        // part with whatever an empty packet has.
        const data::DataPacket dentro = r.value(i).value<data::DataPacket>();
        // The fields declared in the parent take precedence; those carried by the inner packet
        // serve where the parent declares none.
        juntaLinhas(campos[i].nestedFields ? *campos[i].nestedFields : dentro.fields, dentro.rows, caminho, passo + 1, saida);
    }
}

} // namespace

const QList<NivelDoArquivo> &niveisDoArquivo()
{
    // Built at the first call and kept until the program ends, so references to the list or to a
    // level from nivelDoArquivo stay valid.
    static const QList<NivelDoArquivo> niveis = montaNiveis();
    return niveis;
}

const NivelDoArquivo &nivelDoArquivo(const QString &campo)
{
    // An empty campo finds the trip, whose name is "".
    for (const NivelDoArquivo &n : niveisDoArquivo())
        if (campo.compare(QLatin1String(n.campo), Qt::CaseInsensitive) == 0)
            return n;
    throw std::out_of_range("no such level in the manifest file");
}

QList<data::FieldDef> formaDoArquivo()
{
    QList<data::FieldDef> forma;
    for (const NivelDoArquivo &n : niveisDoArquivo()) {
        // Gives "SQLDataSet_VMXML.SQLDataSet_VMCXML.Controle" for a column two levels down and
        // plain "Placa" for one of the trip.
        const QString prefixo = n.caminho.isEmpty() ? QString() : n.caminho.join(u'.') + u'.';
        // f is a copy on purpose: the prefix must not reach the shared levels, whose column names
        // stay bare.
        for (data::FieldDef f : n.colunas) {
            f.name = prefixo + f.name;
            forma.append(f);
        }
    }
    return forma;
}

QString colunaQueFaltaNoArquivo(const data::DataPacket &arquivo)
{
    return data::dataPacketShapeMismatch(arquivo.fields, formaDoArquivo());
}

data::DataPacket linhasDoNivel(const data::DataPacket &viagem, const QString &campo)
{
    data::DataPacket saida;
    // The trip is returned as it came, nested fields included, without a walk through the tree.
    if (campo.isEmpty())
        return viagem;
    // An unknown campo throws std::out_of_range from nivelDoArquivo, whereas a known level the
    // packet lacks gives back a packet without rows.
    juntaLinhas(viagem.fields, viagem.rows, nivelDoArquivo(campo).caminho, 0, saida);
    return saida;
}

QVariantList argumentosDoRecebimento(const data::DataPacket &viagem, const QString &filialDaSessao,
                                     const QString &filialQueRecebe)
{
    const auto nivel = [&](const char *campo) { return QVariant::fromValue(linhasDoNivel(viagem, QLatin1String(campo))); };
    QVariantList a;
    // Arguments 1 to 8, the city before its client in each pair. Arguments go by position, and
    // here Cons comes before Resp, the reverse of arvoreDoArquivo, so this order cannot be taken
    // from the table.
    for (const char *p : {"Rem", "Des", "Cons", "Resp"}) {
        a.append(nivel(QByteArray("SQLDataSet_Cidade").append(p).append("XML").constData()));
        a.append(nivel(QByteArray("SQLDataSet_Cliente").append(p).append("XML").constData()));
    }
    // Arguments 9 to 14: the conhecimento and the levels directly below it that are not clients.
    for (const char *campo : {"SQLDataSet_ViagemCnhXML", "SQLDataSet_CnhHstXML", "SQLDataSet_CnhLocDeEntXML",
                              "SQLDataSet_CnhLocDeSaiXML", "SQLDataSet_CnhNotaFiscalXML", "SQLDataSet_CnhObsXML"})
        a.append(nivel(campo));
    // Arguments 15 to 17. The session's branch goes as given, the receiving branch without its
    // blanks.
    a.append(filialDaSessao);
    a.append(filialQueRecebe.trimmed());
    a.append(QVariant::fromValue(viagem));
    // Arguments 18 to 22. The driver goes before the owner, again unlike the table.
    for (const char *campo : {"SQLDataSet_VVXML", "SQLDataSet_VMotXML", "SQLDataSet_VProXML", "SQLDataSet_VMXML", "SQLDataSet_VMCXML"})
        a.append(nivel(campo));
    return a;
}

QString nomeDoArquivoDeManifesto(const QString &filial, const QString &destino, const QString &parceiro,
                                 const QString &manifesto)
{
    // Branch "01", destination "02", partner "03" and manifest "123 " give "MA010203-123.XML".
    // parceiroDoArquivoDeManifesto reads such a name back if the three codes keep two characters
    // each after trimming.
    return QStringLiteral("MA") + filial.trimmed() + destino.trimmed() + parceiro.trimmed() + u'-' + manifesto.trimmed()
           + QStringLiteral(".XML");
}

QString parceiroDoArquivoDeManifesto(const QString &caminho)
{
    // The dash must follow the third pair directly. "MA010203-123.XML" yields "03", while a
    // partner code of three characters, as in "MA0102ABC-1.XML", does not match.
    static const QRegularExpression forma(QStringLiteral("^MA(.{2})(.{2})(.{2})-.*\\.XML$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // the name alone: separators of either system end the folder
    QString nome = caminho;
    // lastIndexOf gives -1 where a separator is absent, so with neither present the cut starts at
    // 0 and keeps the whole text.
    nome = nome.mid(qMax(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\')) + 1);
    const auto m = forma.match(nome);
    return m.hasMatch() ? m.captured(3) : QString();
}

} // namespace cv::manifests
