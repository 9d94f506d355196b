#pragma once
// SQL texts of a pickup order's print data, in the dialect both engines take.

namespace cv::pickups::consulta {

// One order with its parties, for the printed order. Rules the server settles:
// - the Rem/Des columns are the sender's and the consignee's client rows;
// - the Ccol address is the consignee's pickup address (ClienteColeta of CnpjDestinatario),
//   which the printed order shows in the consignee block; all null when it has none;
// - ContatoRem/ContatoDes: the party's first "TELEFONE DE COLETA" contact, the number and then
//   the contact's name;
// - ComplementoEndereco and the Observacao memo are the sender client's (its pickup remark);
// - NomeDoGrupo/BairroSetor come from the order's sector, through the group the order's origin
//   branch put that sector in (one group per branch and sector).
// Left joins throughout, so an order whose parties are incomplete still prints.
inline constexpr auto ImpressaoDeColeta =
    "Select C.FilialLancamento, C.Controle, C.Empresa, C.FilialOrigem, C.Coleta, C.SerieDaColeta, C.ColetaAutomatica, "
    "C.Pedido, C.PedidoDataHora, C.DataParaColeta, C.DataHoraImpressao, C.DataDaColeta, "
    "C.CadastroDestinatario, C.CnpjRemetente, C.CnpjDestinatario, C.Usuario, C.Pessoa, C.CifFob, C.NotaFiscal, "
    "C.Natureza, C.Especie, C.Volumes, C.Peso, C.PesoCubado, C.RetirarDas, C.RetirarAte, C.Almoco, C.Uf, C.Cidade, "
    "Rem.Observacao_Coleta Observacao, Rtrim(Rem.ComplementoEndereco) ComplementoEndereco, C.ChaveDoSetor, "
    "C.SituacaoImpressao, C.SituacaoDaColeta, C.SerieDaRelacaoDeEntregaColeta, C.RelacaoDeEntregaColeta, "
    "C.TipoDeEnderecoRemetente, C.EnderecoRemetente, C.NumeroRemetente, C.BairroRemetente, C.CidadeRemetente, "
    "C.UfRemetente, C.CepRemetente, C.TelefoneRemetente, "
    "C.Placa, C.Motorista, C.RG, C.CNH, C.Telefone, C.TipoDeVeiculo, "
    "Rem.Cnpj CnpjRem, Rem.Inscricao InscricaoRem, Rem.RazaoSocial RazaoSocialRem, Rem.TipoDeEndereco TipoDeEnderecoRem, "
    "Rem.Endereco EnderecoRem, Rem.Numero NumeroRem, Rem.Bairro BairroRem, Rem.Cidade CidadeRem, Rem.Uf UfRem, "
    "Rem.Cep CepRem, "
    "(Select Min(Trim(CR.Contato || ' ' || Coalesce(CR.Nome, ''))) From CLIENTECONTATO CR "
    " where CR.Cnpj=C.CnpjRemetente and CR.TipoDeContato='TELEFONE DE COLETA') ContatoRem, "
    "Des.Cnpj CnpjDes, Des.Inscricao InscricaoDes, Des.RazaoSocial RazaoSocialDes, Des.TipoDeEndereco TipoDeEnderecoDes, "
    "Des.Endereco EnderecoDes, Des.Numero NumeroDes, Des.Bairro BairroDes, Des.Cidade CidadeDes, Des.Uf UfDes, "
    "Des.Cep CepDes, "
    "(Select Min(Trim(CD.Contato || ' ' || Coalesce(CD.Nome, ''))) From CLIENTECONTATO CD "
    " where CD.Cnpj=C.CnpjDestinatario and CD.TipoDeContato='TELEFONE DE COLETA') ContatoDes, "
    "Ccol.TipoDeEndereco TipoDeEnderecoCcol, Ccol.Endereco EnderecoCcol, Ccol.Numero NumeroCcol, Ccol.Bairro BairroCcol, "
    "Ccol.Cidade CidadeCcol, Ccol.Uf UfCcol, Ccol.Cep CepCcol, "
    "G.NomeDoGrupo, S.Bairro BairroSetor "
    "From Coleta C "
    "left join CLIENTE Rem on (Rem.Cnpj=C.CnpjRemetente) "
    "left join CLIENTE Des on (Des.Cnpj=C.CnpjDestinatario) "
    "left join ClienteColeta Ccol on (Ccol.Cnpj=C.CnpjDestinatario) "
    "left join GrupoSetor GS on (GS.ChaveDoSetor=C.ChaveDoSetor and GS.Filial=C.FilialOrigem) "
    "left join Grupo G on (G.OrdemDoGrupo=GS.ChaveDoGrupo and G.Filial=GS.Filial) "
    "left join SETOR S on (S.ChaveDoSetor=C.ChaveDoSetor) "
    "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";

inline constexpr auto ImpressaoObservacoes =
    "Select * From ColetaObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Linha";

// The sender's pickup address rows with their reference text.
inline constexpr auto ImpressaoEnderecoDeColeta =
    "Select Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento From ClienteColeta "
    "where Cnpj=:Cnpj";

inline constexpr auto ImpressaoCubagem =
    "Select * From ColetaCubagem where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Ordem";

inline constexpr const char *TodasDaImpressao[] = {
    ImpressaoDeColeta, ImpressaoObservacoes, ImpressaoEnderecoDeColeta, ImpressaoCubagem,
};

} // namespace cv::pickups::consulta
